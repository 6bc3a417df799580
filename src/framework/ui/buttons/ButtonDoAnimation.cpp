/*
 * Animates a button's icon through three scale parts, for hover, click and idle, which separate
 * tweens write and `OnFrame` adds up, so that overlapping effects combine instead of overwriting
 * each other. `OnFrame` also watches whether the button is interactable and sends a change to
 * `LookEnabled` or `LookDisabled`, which steer the fade, the idle loop and the hover look. The
 * pointer handlers set flags and start tweens but leave the icon itself alone. The idle tilt is
 * the exception to the summing: its tween turns the icon directly.
 */
#include "framework/ui/buttons/ButtonDoAnimation.h"

#include "engine/assets/Checker.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"

namespace topsix {

namespace {

constexpr float responseTime = 0.25f;

} // namespace

void ButtonDoAnimation::OnPointerEnter(const PointerEvent&) {
    pointerInReal = true;
    // A button that is not interactable just remembers the pointer; `LookEnabled` makes it grow
    // later if the pointer is still there.
    if (button->IsInteractable())
        SetHovered(true);
}

void ButtonDoAnimation::OnPointerExit(const PointerEvent&) {
    pointerInReal = false;
    // Without interactability the hover look is left to `LookDisabled`, so only the real flag
    // changes.
    if (button->IsInteractable() && pointerIn)
        SetHovered(false);
}

void ButtonDoAnimation::OnPointerDown(const PointerEvent&) {
    if (!button->IsInteractable())
        return;
    pointerClickSequence.Kill();
    // The squash starts from the part's present value, so a press in mid-squash does not jump.
    // With a `clickScale` of 0.75 and no other part at work, the icon shrinks from 1 to 0.25 in
    // 0.25 s and springs back in another 0.25 s.
    pointerClickSequence = Sequence(this);
    pointerClickSequence
        .Append(TweenPart(clickScaleCurrent, clickScaleCurrent, -clickScale, responseTime, Ease::OutCubic))
        .Append(TweenPart(clickScaleCurrent, -clickScale, 0, responseTime, Ease::OutBack));
}

void ButtonDoAnimation::Check(const Checker& check) const {
    check.Required(button);
    check.Required(iconTransform);
    // The group may be missing while fading is off, because `FadeTo` then returns before it
    // touches it.
    check.That(canvasGroup || !interactableFadeEnabled, canvasGroup, "a group to fade");
    check.Positive(idleDuration);
    check.Between(interactableFadeValue, 0, 1);
}

void ButtonDoAnimation::OnCreate() {
    if (!IdleEnabled())
        return;
    loopSequence = Sequence(this);
    if (idleRotationEnabled) {
        const auto tilt = [this](float angle) { iconTransform->SetLocalRotation(Euler({0, 0, angle})); };
        loopSequence.Insert(
            0, Tween::Float(this, -idleRotation, idleRotation, idleDuration, tilt).SetEase(Ease::InOutQuad));
    }
    if (idleScaleEnabled) {
        // With the defaults, one pass of 1 s tilts from -2.5 to 2.5, while the scale part climbs
        // to 0.05 by 0.5 s and is back at 0 at the end. The yoyo then plays the pass backwards, so
        // a full sway takes 2 s and holds two breaths.
        const float half = idleDuration / 2;
        loopSequence.Insert(0, TweenPart(idleScaleCurrent, 0, idleScale, half, Ease::InOutSine))
            .Insert(half, TweenPart(idleScaleCurrent, idleScale, 0, half, Ease::InOutSine));
    }
    loopSequence.SetLoops(Tween::forever, Tween::Loop::Yoyo).Pause();
}

void ButtonDoAnimation::OnEnable() {
    iconTransform->SetLocalScale(1);
    if (bIsInteractable)
        loopSequence.Restart();
}

// `bIsInteractable` starts as false, so `OnFrame` sees no change on a button that is inert from
// the start, and its disabled look has to be set here.
void ButtonDoAnimation::OnFirstFrame() {
    if (!button->IsInteractable())
        LookDisabled();
}

void ButtonDoAnimation::OnFrame() {
    if (const bool now = button->IsInteractable(); std::exchange(bIsInteractable, now) != now)
        now ? LookEnabled() : LookDisabled();
    // Most buttons rest most of the time, and setting a scale touches all below it.
    const Vec3 scale(1 + hoverScaleCurrent + clickScaleCurrent + idleScaleCurrent);
    if (iconTransform->LocalScale() != scale)
        iconTransform->SetLocalScale(scale);
}

void ButtonDoAnimation::OnDisable() {
    loopSequence.Pause();
    pointerHoverSequence.Kill();
    pointerClickSequence.Kill();
    // A killed tween leaves its part at the value it had reached, which would otherwise still be
    // in the sum when the button is next enabled.
    clickScaleCurrent = hoverScaleCurrent = 0;
    // It will not hear the pointer leave.
    pointerIn = pointerInReal = false;
}

void ButtonDoAnimation::LookEnabled() {
    FadeTo(1);
    if (interactableDisableLoop)
        loopSequence.Restart();
    if (pointerInReal)
        SetHovered(true);
}

void ButtonDoAnimation::LookDisabled() {
    FadeTo(interactableFadeValue);
    if (interactableDisableLoop) {
        // The start of the loop has the icon tilted by `-idleRotation`, not level, so the rotation
        // is reset after the rewind.
        loopSequence.Rewind();
        iconTransform->SetLocalRotation(noRotation);
    }
    if (pointerIn)
        SetHovered(false);
}

void ButtonDoAnimation::FadeTo(float alpha) {
    if (!interactableFadeEnabled)
        return;
    fade.Kill();
    fade = TweenAlpha(canvasGroup, alpha, interactableFadeDuration).SetEase(Ease::InOutSine);
}

void ButtonDoAnimation::SetHovered(bool hovered) {
    pointerIn = hovered;
    pointerHoverSequence.Kill();
    // Starting at the present value lets the pointer leave in mid-growth without a jump.
    pointerHoverSequence =
        TweenPart(hoverScaleCurrent, hoverScaleCurrent, hovered ? hoverScale : 0, responseTime, Ease::OutBack);
}

Tween ButtonDoAnimation::TweenPart(float& part, float from, float to, float seconds, Ease ease) {
    // The setter keeps a reference to `part`, so it must be a field of this component and never a
    // local variable.
    return Tween::Float(this, from, to, seconds, [&part](float value) { part = value; }).SetEase(ease);
}

} // namespace topsix
