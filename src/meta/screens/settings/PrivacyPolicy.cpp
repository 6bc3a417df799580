/*
 * Turns the address from the settings into one that the device can open, and logs a warning when
 * that fails.
 */
#include "meta/screens/settings/PrivacyPolicy.h"

#include "engine/core/Application.h"
#include "match/game/Settings.h"
#include "platform/Log.h"
#include "platform/PageAddress.h"

#include <filesystem>

namespace topsix {

bool OpenPrivacyPolicy() {
    const std::string& address = Settings::Instance()->privacyPolicyAddress;
    platform::Host& host = App().Host();
    // The "://" alone decides: an entry such as policy.html has none, so it becomes an absolute
    // path.
    const std::string page =
        address.find("://") != std::string::npos
            ? address
            : platform::FileAddress(std::filesystem::absolute(host.AssetFiles().PathOf(address)).string());
    const bool opened = host.OpenPage(page);
    if (!opened)
        Log::Warning("Cannot open the privacy policy {}", page);
    return opened;
}

} // namespace topsix
