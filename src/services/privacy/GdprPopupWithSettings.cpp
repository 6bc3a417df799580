/*
 * Sets the form up from given values and leads all three buttons into one answering step, which
 * hides the screen and reports the choices through the callback.
 */
#include "services/privacy/GdprPopupWithSettings.h"

namespace topsix {

void GdprPopupWithSettings::InitializePopup(bool analytics, bool marketing, bool age, bool cancel,
                                            Callback<bool, bool, bool> callback) {
    givenAnalytics = analytics;
    givenMarketing = marketing;
    continueCallback = std::move(callback);
    // The callback and the values for cancelling are in place first, because this call starts the
    // listening.
    Begin(analytics, marketing, age, cancel);
    Show();
}

void GdprPopupWithSettings::ButtonAcceptAll() {
    Answer(true, true, false);
}

void GdprPopupWithSettings::ButtonAccept() {
    if (listening)
        AskThenAccept(
            [this](bool hideInstantly) { Answer(analyticsToggle->IsOn(), marketToggle->IsOn(), hideInstantly); });
}

void GdprPopupWithSettings::ButtonCancel() {
    Answer(givenAnalytics, givenMarketing, false);
}

void GdprPopupWithSettings::Answer(bool analytics, bool marketing, bool hideInstantly) {
    // Tests and lowers the flag in one step, so a second press or a late reply to the question
    // does nothing.
    if (!std::exchange(listening, false))
        return;
    Hide();
    continueCallback.InvokeOnce(analytics, marketing, hideInstantly);
}

} // namespace topsix
