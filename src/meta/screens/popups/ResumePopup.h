#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

/// Asks at start-up whether to go back to the tournament and match that were cut off. Only the first answer counts;
/// the start-up hides the popup.
class ResumePopup : public Ui<ResumePopup> {
public:
    Callback<bool> continueCallback;

    void SetContinueCallback(Callback<bool> callback) { continueCallback = std::move(callback); }
    void ButtonConfirm() { continueCallback.InvokeOnce(true); }
    void ButtonCancel() { continueCallback.InvokeOnce(false); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;

private:
    Handle<CanvasGroup> popupCanvasGroup;

    REFLECT(ResumePopup, Ui, FIELDS(popupCanvasGroup), METHODS(ButtonConfirm, ButtonCancel))
};

} // namespace topsix
