/*
 * Asks for a rewarded video and turns its result into one of two calls, with a shared flag that
 * blocks a second request meanwhile.
 */
#include "match/screens/popups/RewardedOffer.h"

#include "engine/core/Application.h"
#include "meta/screens/ScreenSeams.h"

namespace topsix {

void RewardedOffer::Ask(const Tracked* owner, const std::string& placement, std::function<void()> granted,
                        std::function<void()> refused) {
    if (std::exchange(*asking, true))
        return;
    PerRun<ScreenSeams>().ShowRewardedVideo(
        placement, {owner, [asking = asking, granted = std::move(granted), refused = std::move(refused)](bool earned) {
                        *asking = false;
                        // The flag is already down here, so either function may ask again at once.
                        if (earned && granted)
                            granted();
                        else if (!earned && refused)
                            refused();
                    }});
}

} // namespace topsix
