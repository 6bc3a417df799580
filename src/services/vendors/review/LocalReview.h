#pragma once

#include "services/vendors/local/JsonLinesLog.h"
#include "services/vendors/review/ReviewSdk.h"

namespace topsix {

class MainThreadQueue;

/// Writes each showing of the sheet as a line of "store_review.jsonl" in the data folder. Without a network it has no
/// store to ask, and the request fails.
class LocalReview : public ReviewSdk, public Tracked {
public:
    static constexpr const char* launchesFile = "store_review.jsonl";
    static constexpr int noConnection = -1;

    LocalReview();

    void RequestReviewFlow(Callback<int, ReviewHandle> done) override;
    void LaunchReviewFlow(ReviewHandle handle, Callback<> done) override;

    JsonLinesLog& Launches() { return launches; }

private:
    MainThreadQueue& mainThread;
    ReviewHandle lastHandle = 0;
    JsonLinesLog launches;
};

} // namespace topsix
