#pragma once

#include "engine/core/Callback.h"

#include <memory>

#include <functional>
#include <string>

namespace topsix {

/// The "yes" of an offer paid by video: plays the video of its placement and grants only when the reward is earned.
/// While a video is asked for, a further tap asks nothing, so that a double tap never grants twice.
class RewardedOffer {
public:
    /// `granted` or `refused` runs once the video has answered; both belong to `owner`.
    void Ask(const Tracked* owner, const std::string& placement, std::function<void()> granted,
             std::function<void()> refused = {});
    bool Asking() const { return *asking; }

private:
    /// Shared with the pending answer, which may outlive a moved offer.
    std::shared_ptr<bool> asking = std::make_shared<bool>(false);
};

} // namespace topsix
