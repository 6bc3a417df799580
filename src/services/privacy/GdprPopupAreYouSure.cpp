/*
 * Makes the question's buttons grow from nothing to full size in a quarter of a second, with a
 * slight overshoot, as it starts to show.
 */
#include "services/privacy/GdprPopupAreYouSure.h"

#include "engine/assets/Checker.h"
#include "engine/tween/ObjectTweens.h"

namespace topsix {

void GdprPopupAreYouSure::Check(const Checker& check) const {
    check.Required(buttons);
}

void GdprPopupAreYouSure::OnShowStart() {
    Ui::OnShowStart();
    TweenScale(buttons->GetObject(), 1.f, 0.25f).From(0.f).SetEase(Ease::OutBack);
}

} // namespace topsix
