/*
 * Requests a review handle from the store when the singleton is created and spends it on a later
 * launch. The flag and the handle change together, in the store's callbacks.
 */
#include "services/review/InAppRewiewManager.h"

#include "services/vendors/review/ReviewSdk.h"

namespace topsix {

void InAppRewiewManager::OnInstantiate() {
    // A refusal stands for the whole run: the store is not asked again.
    ReviewSdk::Get().RequestReviewFlow({this, [this](int error, ReviewSdk::ReviewHandle handle) {
                                            if (error != ReviewSdk::noError)
                                                return;
                                            // Stored before the flag is raised, because `Launch`
                                            // dereferences the optional without a check of its own
                                            // and relies on the flag.
                                            playReviewInfo = handle;
                                            isLaunchReviewAvailable = true;
                                        }});
}

void InAppRewiewManager::LaunchReview() {
    const Handle<InAppRewiewManager> manager = Instance();
    // The call is dropped silently when there is no instance or no granted showing, so callers
    // need no check.
    if (manager && manager->isLaunchReviewAvailable)
        manager->Launch();
}

void InAppRewiewManager::Launch() {
    ReviewSdk::Get().LaunchReviewFlow(*playReviewInfo, {this, [this] {
                                                            // Runs when the launch reports back, and not when it
                                                            // begins; from here on `LaunchReview` does nothing.
                                                            isLaunchReviewAvailable = false;
                                                            playReviewInfo.reset();
                                                        }});
}

} // namespace topsix
