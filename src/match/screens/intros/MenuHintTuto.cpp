/*
 * Keeps a card at the hint button and scales a mask for the light. Showing places the card and
 * shrinks the mask, each displayed frame places the card again, and hiding grows the mask back.
 */
#include "match/screens/intros/MenuHintTuto.h"

#include "engine/assets/Checker.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/ObjectTweens.h"
#include "input/answers/MenuInputBottom.h"

namespace topsix {

void MenuHintTuto::Check(const Checker& check) const {
    check.Required(contentPositionRectTransform);
    check.Required(contentCanvasGroup);
    check.Required(circleMaskCanvasGroup);
    check.Positive(maskOpenScale);
}

void MenuHintTuto::OnShowStart() {
    Ui::OnShowStart();
    FollowHintButton();
    ScaleMask(maskOpenScale, 1, Ease::OutBack);
}

void MenuHintTuto::OnHideStart() {
    Ui::OnHideStart();
    ScaleMask(1, maskOpenScale, Ease::InBack);
}

void MenuHintTuto::OnFrame() {
    if (IsDisplayed())
        FollowHintButton();
}

void MenuHintTuto::FollowHintButton() {
    const Handle<MenuInputBottom> bar = MenuInputBottom::Instance();
    const Handle<RectTransform> hint = bar ? bar->HintButtonRectTransform() : Handle<RectTransform>();
    // Without a bar or its hint button the card stays where it last was.
    if (hint)
        contentPositionRectTransform->GetObject()->SetPosition(hint->GetObject()->Position());
}

// The running tween is killed first, so that two never drive the same scale. The new one starts
// from the given value whatever the scale is then: by default a hide begins at 1 and ends at 5,
// even if it interrupts the show.
void MenuHintTuto::ScaleMask(float from, float to, Ease ease) {
    maskTween.Kill();
    maskTween = TweenScale(circleMaskCanvasGroup->GetObject(), to, maskDuration).From(from).SetEase(ease).SetUnscaled();
}

} // namespace topsix
