#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

/// Asks a player who left something off the consent form whether that is meant. Only the first answer counts.
class GdprPopupAreYouSure : public Ui<GdprPopupAreYouSure> {
public:
    void SetContinueCallback(Callback<bool> callback) { continueCallback = std::move(callback); }
    void ButtonUnderstand() { continueCallback.InvokeOnce(true); }
    void ButtonBack() { continueCallback.InvokeOnce(false); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;

private:
    Callback<bool> continueCallback;
    /// What grows in as it shows.
    Handle<CanvasGroup> buttons;

    REFLECT(GdprPopupAreYouSure, Ui, FIELDS(buttons), METHODS(ButtonUnderstand, ButtonBack))
};

} // namespace topsix
