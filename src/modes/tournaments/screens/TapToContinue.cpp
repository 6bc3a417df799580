/*
 * Gives the tap screens their fades, their pop-in and the delayed switch of their button. The
 * caller owns the `later` tween, so Withdraw and Offer must be given the same one for a pending
 * switch to be dropped. The tweens run in unscaled time, so a changed time scale does not slow
 * them.
 */
#include "modes/tournaments/screens/TapToContinue.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"

namespace topsix::TapToContinue {

namespace {

constexpr float popFade = 0.25f, popGrow = 0.5f;

} // namespace

void Fade(const Handle<CanvasGroup>& group, float alpha, float duration, float delay) {
    Tween::KillAllOf(group.Get());
    if (duration <= 0 && delay <= 0) {
        group->alpha = alpha;
        return;
    }
    TweenAlpha(group, alpha, duration).SetDelay(delay).SetUnscaled();
}

void PopIn(const Handle<CanvasGroup>& group) {
    const Handle<SceneObject> object = group->GetObject();
    Tween::KillAllOf(object.Get());
    Tween::KillAllOf(group.Get());
    // Set ahead of the tweens, so the group is already invisible before their first step.
    group->alpha = 0;
    TweenAlpha(group, 1, popFade).From(0).SetUnscaled();
    object->SetLocalScale(0.f);
    TweenScale(object, 1.f, popGrow).From(0).SetEase(Ease::OutBack).SetUnscaled();
}

void SetButton(const Handle<SceneObject>& button, bool on) {
    button->SetActive(on);
}

void Withdraw(Tween& later, const Handle<CanvasGroup>& group, const Handle<SceneObject>& button) {
    // A pending call left alive would turn the button on again after this.
    later.Kill();
    SetButton(button, false);
    Fade(group, 0, 0);
}

void Offer(const Tracked* owner, Tween& later, const Handle<CanvasGroup>& group, const Handle<SceneObject>& button,
           float duration, float delay) {
    Fade(group, 1, duration, delay);
    later.Kill();
    later = Tween::DelayedCall(owner, delay, [button] {
        // Tested when the call runs, as the button may be gone by then.
        if (button)
            button->SetActive(true);
    });
    later.SetUnscaled();
}

} // namespace topsix::TapToContinue
