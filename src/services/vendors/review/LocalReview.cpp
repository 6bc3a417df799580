/*
 * Plays the store's part on a local run: a request is answered with a new handle or, offline, an
 * error, and a launch adds one JSON line to a log. Both answers go through the main thread's
 * queue, not from inside the call.
 */
#include "services/vendors/review/LocalReview.h"

#include "engine/core/Application.h"
#include "platform/Log.h"
#include "services/vendors/local/MainThreadQueue.h"

#include <fmt/format.h>

namespace topsix {

ReviewSdk& ReviewSdk::Get() {
    return PerRun<LocalReview>();
}

LocalReview::LocalReview() : mainThread(PerRun<MainThreadQueue>()), launches(App().Host().DataFiles(), launchesFile) {}

void LocalReview::RequestReviewFlow(Callback<int, ReviewHandle> done) {
    const bool online = App().Host().IsOnline();
    // Handles count up from 1, so 0 goes only with a failed request.
    const ReviewHandle handle = online ? ++lastHandle : 0;
    mainThread.GetInbox()->Post(
        [done = std::move(done), online, handle] { done.Invoke(online ? noError : noConnection, handle); });
}

void LocalReview::LaunchReviewFlow(ReviewHandle handle, Callback<> done) {
    Log::Info("The store's review sheet is shown");
    launches.Write(fmt::format(R"({{"event":"review","handle":{},"at":{}}})", handle, App().Host().UtcNow()));
    mainThread.GetInbox()->Post([done = std::move(done)] { done.Invoke(); });
}

} // namespace topsix
