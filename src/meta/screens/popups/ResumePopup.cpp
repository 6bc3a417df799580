/*
 * Requires the popup's canvas group and, at each show, springs its object from half to full size
 * with a slight overshoot.
 */
#include "meta/screens/popups/ResumePopup.h"

#include "engine/assets/Checker.h"
#include "engine/tween/ObjectTweens.h"

namespace topsix {

void ResumePopup::Check(const Checker& check) const {
    check.Required(popupCanvasGroup);
}

void ResumePopup::OnShowStart() {
    Ui::OnShowStart();
    TweenScale(popupCanvasGroup->GetObject(), 1.f, 0.25f).From(0.5f).SetEase(Ease::OutBack);
}

} // namespace topsix
