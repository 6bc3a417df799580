#pragma once

#include "framework/core/singletons/SingletonAutoInitialize.h"

#include <optional>

namespace topsix {

/// Opens the store's review sheet over the game, at most once a run: at its creation it asks the store for one
/// showing, and the first launch uses it up.
class InAppRewiewManager : public SingletonAutoInitialize<InAppRewiewManager> {
public:
    /// Does nothing until the store has granted the showing, nor after it has been used. Calls made while a launch
    /// is under way launch again with the same showing.
    static void LaunchReview();

    bool IsLaunchReviewAvailable() const { return isLaunchReviewAvailable; }

private:
    void OnInstantiate() override;
    void Launch();

    std::optional<int> playReviewInfo;
    bool isLaunchReviewAvailable = false;

    REFLECT(InAppRewiewManager, SingletonAutoInitialize)
};

} // namespace topsix
