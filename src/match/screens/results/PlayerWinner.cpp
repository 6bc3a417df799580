/*
 * Pops a winner badge in and out by tweening the alpha of its canvas group and the scale of that
 * group's object. Show and Hide each stop the running tweens first, so the latest call decides
 * where the badge ends up.
 */
#include "match/screens/results/PlayerWinner.h"

#include "engine/assets/Checker.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "match/game/Settings.h"

namespace topsix {

void PlayerWinner::Check(const Checker& check) const {
    check.Required(canvasGroup);
    check.Required(winnerRoundTextObject);
    check.Required(winnerTextObject);
}

void PlayerWinner::SetRoundWinnerText() {
    winnerRoundTextObject->SetActive(true);
    winnerTextObject->SetActive(false);
}

void PlayerWinner::SetWinnerText() {
    winnerRoundTextObject->SetActive(false);
    winnerTextObject->SetActive(true);
}

void PlayerWinner::Show(DisplayModes mode, float duration) {
    if (mode == DisplayModes::Winner)
        SetWinnerText();
    else
        SetRoundWinnerText();
    // The fade belongs to the group and the scaling to its object, so both targets have to be
    // cleared.
    Tween::KillAllOf(canvasGroup.Get());
    Tween::KillAllOf(canvasGroup->GetObject());
    // With the default 0.5 seconds, the badge is opaque after 0.25 while it is still growing.
    TweenAlpha(canvasGroup, 1, duration / 2).From(0);
    TweenScale(canvasGroup->GetObject(), 1.f, duration).From(0).SetEase(Settings::Instance()->easeOutBackPlus);
}

void PlayerWinner::Hide(float duration) {
    Tween::KillAllOf(canvasGroup.Get());
    Tween::KillAllOf(canvasGroup->GetObject());
    if (duration <= 0) {
        canvasGroup->alpha = 0;
        canvasGroup->GetObject()->SetLocalScale(Vec3(0));
        return;
    }
    // The fade waits for the second half of the shrinking, so Shown stays true until the end of
    // it.
    TweenAlpha(canvasGroup, 0, duration / 2).SetDelay(duration / 2);
    TweenScale(canvasGroup->GetObject(), 0.f, duration).SetEase(Ease::InSine);
}

void PlayerWinner::SetColor(Color color) {
    if (background)
        background->color = color;
}

} // namespace topsix
