/*
 * Launches the store review on a yes, then goes on whether or not that threw.
 */
#include "meta/screens/popups/MenuRatingPopup.h"

#include "services/review/InAppRewiewManager.h"

namespace topsix {

void MenuRatingPopup::ButtonYes() {
    // A second tap finds the callback spent and launches nothing.
    if (!continueCallback)
        return;
    try {
        InAppRewiewManager::LaunchReview();
    } catch (const std::exception& error) {
        Log::Warning("The store review could not be asked for: {}", error.what());
    }
    continueCallback.InvokeOnce();
}

} // namespace topsix
