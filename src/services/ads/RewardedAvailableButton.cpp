/*
 * Ties the look and the clickability of a button to whether a rewarded video is ready. The
 * facade's ready and not-ready events lead to `Apply`, which sets the colours, the icon and its
 * spin together. A click sets `buttonClicked`, which with `lockAtClick` makes those events ignored
 * until the video is answered without a reward or the component is enabled again. The listeners
 * are held only between `OnEnable` and `OnDisable`, except the one for the answer, which a click
 * adds.
 */
#include "services/ads/RewardedAvailableButton.h"

#include "engine/assets/Checker.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "engine/ui/widgets/Button.h"
#include "services/ads/VorlaAdvertisement.h"

#include <algorithm>

namespace topsix {
namespace {

// Without a facade nothing counts as ready, so the button is shown disabled.
bool Ready() {
    const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance();
    return ads && ads->IsRewardedReady();
}

} // namespace

// The brightest channel sets the grey: {0.2, 0.8, 0.4} gives 0.8 * 0.75 = 0.6 on all three, with
// alpha 1.
Color RewardedAvailableButton::Disabled(Color enabled) {
    const float value = std::max({enabled.r, enabled.g, enabled.b}) * 0.75f;
    return {value, value, value, 1};
}

void RewardedAvailableButton::Check(const Checker& check) const {
    check.Positive(iconRotationDuration);
}

void RewardedAvailableButton::Reset() {
    button = GetComponent<Button>();
    SceneObject* body = GetObject()->Search("Body");
    // With `colored` off there is no face, so both rectangles stay null and `Apply` leaves their
    // colours alone.
    RectangleShape* face = body && colored ? body->GetComponent<RectangleShape>() : nullptr;
    shadowRectangle = backgroundRectangle = face;
    if (face) {
        shadowColorEnabled = face->lip.color;
        backgroundColorEnabled = face->color;
    }
    shadowColorDisabled = Disabled(shadowColorEnabled);
    backgroundColorDisabled = Disabled(backgroundColorEnabled);
    if (SceneObject* icon = body ? body->Search("Icon") : nullptr)
        iconImage = icon->GetComponent<Image>();
    // A sprite that was already authored is kept.
    if (iconImage && !spriteEnabled)
        spriteEnabled = iconImage->sprite;
}

void RewardedAvailableButton::OnCreate() {
    if (!button)
        Reset();
}

// Starts afresh: the click is forgotten, and the present readiness is applied without a fade
// before the events are heard.
void RewardedAvailableButton::OnEnable() {
    sequence.Kill();
    Spin(false);
    buttonClicked = false;
    if (button) {
        // Ahead of the offer's own listener, so that an answer given within the click finds this one waiting.
        Callback<> listeners({this, &RewardedAvailableButton::OnClick});
        listeners.Add(button->onClick);
        button->onClick = listeners;
    }
    Apply(Ready(), false);
    if (const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance()) {
        ads->OnRewardedReady.Add({this, &RewardedAvailableButton::OnRewardedReady});
        ads->OnRewardedNotReady.Add({this, &RewardedAvailableButton::OnRewardedNotReady});
    }
}

// Removes exactly what `OnEnable` added, so that enabling again does not register a listener
// twice.
void RewardedAvailableButton::OnDisable() {
    if (button)
        button->onClick.Remove({this, &RewardedAvailableButton::OnClick});
    if (const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance()) {
        ads->OnRewardedReady.Remove({this, &RewardedAvailableButton::OnRewardedReady});
        ads->OnRewardedNotReady.Remove({this, &RewardedAvailableButton::OnRewardedNotReady});
    }
}

// Runs the disable and enable steps by hand, which clears the click and reads the readiness anew.
// Without a click it changes nothing.
void RewardedAvailableButton::ResetOnClick() {
    if (!buttonClicked)
        return;
    OnDisable();
    OnEnable();
}

void RewardedAvailableButton::OnClick() {
    buttonClicked = true;
    // Heard only from the click on, so a button that was not clicked does not react to videos
    // started elsewhere.
    if (const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance())
        ads->OnRewardedHide.Add({this, &RewardedAvailableButton::OnRewardedHide});
}

void RewardedAvailableButton::OnRewardedHide(const std::string&, bool value) {
    if (const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance())
        ads->OnRewardedHide.Remove({this, &RewardedAvailableButton::OnRewardedHide});
    // After a reward `buttonClicked` stays set, so a locked button goes on ignoring readiness
    // events.
    if (value)
        return;
    buttonClicked = false;
    Apply(Ready(), true);
}

void RewardedAvailableButton::OnRewardedReady() {
    if (!(lockAtClick && buttonClicked))
        Apply(true, true);
}

void RewardedAvailableButton::OnRewardedNotReady() {
    if (!(lockAtClick && buttonClicked))
        Apply(false, true);
}

void RewardedAvailableButton::Apply(bool ready, bool fade) {
    sequence.Kill();
    Spin(false);
    if (button)
        button->interactable = ready;
    const Color shadow = ready ? shadowColorEnabled : shadowColorDisabled;
    const Color background = ready ? backgroundColorEnabled : backgroundColorDisabled;
    // The fade starts from the colours shown now, so a change during a running fade carries on
    // without a jump.
    const Color shadowFrom = shadowRectangle ? shadowRectangle->lip.color : shadow;
    const Color backgroundFrom = backgroundRectangle ? backgroundRectangle->color : background;
    const auto paint = [this, shadow, background, shadowFrom, backgroundFrom](float t) {
        if (shadowRectangle)
            shadowRectangle->lip.color = LerpUnclamped(shadowFrom, shadow, t);
        if (backgroundRectangle)
            backgroundRectangle->color = LerpUnclamped(backgroundFrom, background, t);
    };
    if (fade)
        sequence = Tween::Float(this, 0, 1, colorFadeDuration, paint);
    else
        paint(1);
    if (iconImage)
        iconImage->sprite = ready ? spriteEnabled : spriteDisabled;
    Spin(!ready);
}

void RewardedAvailableButton::Spin(bool spinning) {
    spin.Kill();
    if (!iconImage)
        return;
    const Handle<SceneObject> icon = iconImage->GetObject();
    // Killing the spin leaves the icon at whatever angle it had, so it is set upright first.
    icon->SetLocalRotation(noRotation);
    // One full turn per `iconRotationDuration` at constant speed; as -360 and 0 look alike, the
    // loop shows no seam.
    if (spinning)
        spin = TweenLocalAngles(icon, {0, 0, -360}, iconRotationDuration)
                   .From({0, 0, 0})
                   .SetEase(Ease::Linear)
                   .SetLoops(Tween::forever);
}

} // namespace topsix
