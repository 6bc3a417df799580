#pragma once

#include "framework/ui/screens/VorlaUi.h"
#include "meta/screens/ScreenSeams.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/sdk/VorlaSdk.h"
#include "services/vendors/firebase/FirebaseSdk.h"
#include "services/vendors/firebase/LocalFirebase.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace topsix {

/// The home's screens, as the game ships them, under a root without transitions. Rewarded videos are answered from
/// a queue: `true` for watched, `false` for refused; an empty queue refuses. Custom analytics events are read back as
/// the lines that they were sent as.
class MetaScreenTest : public GameTest {
protected:
    void Screens(const std::string& children) {
        Build("components: [VorlaUi]\nchildren:\n" + children);
        PerRun<ScreenSeams>().showRewardedVideo = [this](const std::string& placement, Callback<bool> done) {
            placements.push_back(placement);
            const bool watched = !videos.empty() && videos.front();
            if (!videos.empty())
                videos.pop_front();
            done.Invoke(watched);
        };
        Frames();
    }

    /// From now on custom analytics events are sent, as once the player has agreed to them.
    static void CollectEvents() {
        VorlaSdk::Instance()->Firebase().Initialize();
        FirebaseSdk::Get().SetAnalyticsCollectionEnabled(true);
        LMFirebase::Instance()->InitializationComplete(true);
    }
    /// The custom events of that name sent so far.
    std::vector<std::string> Events(std::string_view name) {
        std::vector<std::string> lines = Lines(PerRun<LocalFirebase>().Events());
        std::erase_if(lines, [&](const std::string& line) {
            return line.find(fmt::format(R"("event":"{}")", name)) == std::string::npos;
        });
        return lines;
    }

    std::deque<bool> videos;
    std::vector<std::string> placements;
};

} // namespace topsix
