#pragma once

#include "engine/core/Callback.h"

#include <functional>
#include <string>

namespace topsix {

/// What the SDK wrappers need of the privacy layer, per run; `app` fills it. Until then the privacy choices never
/// count as set, so no wrapper forwards them, and consent reaches the SDKs through the publisher SDK alone.
struct SdkPrivacy {
    /// Runs the callback once the player's privacy choices are set: at once when they are.
    std::function<void(const Callback<>&)> whenPrivacySet = [](const Callback<>&) {};
    std::function<bool()> consentAnalytics = [] { return false; };
    std::function<bool()> consentMarketing = [] { return false; };
    std::function<bool()> isGdpr = [] { return false; };
    std::function<bool()> isCcpa = [] { return false; };
    /// Empty without one.
    std::function<std::string()> iabString = [] { return std::string(); };
};

} // namespace topsix
