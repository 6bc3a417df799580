#pragma once

#include "framework/ui/screens/VorlaUi.h"
#include "meta/screens/ScreenSeams.h"
#include "support/GameTest.h"

#include <deque>

namespace topsix {

/// The home's screens, as the game ships them, under a root without transitions. Rewarded videos are answered from
/// a queue: `true` for watched, `false` for refused; an empty queue refuses.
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

    std::deque<bool> videos;
    std::vector<std::string> placements;
};

} // namespace topsix
