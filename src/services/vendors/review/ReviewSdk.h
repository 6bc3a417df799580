#pragma once

#include "engine/core/Callback.h"

namespace topsix {

/// The store's review sheet, shown over the game. Whether it shows is the store's choice, and the game never learns
/// what the player answered. Main thread only; both operations call back in a later frame.
class ReviewSdk {
public:
    /// Stands for one showing of the sheet.
    using ReviewHandle = int;
    static constexpr int noError = 0;

    /// The run's one.
    static ReviewSdk& Get();
    virtual ~ReviewSdk() = default;

    /// Calls back with `noError` and a handle, or with an error code.
    virtual void RequestReviewFlow(Callback<int, ReviewHandle> done) = 0;
    virtual void LaunchReviewFlow(ReviewHandle handle, Callback<> done) = 0;
};

} // namespace topsix
