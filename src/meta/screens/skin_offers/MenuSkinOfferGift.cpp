/*
 * Runs the gift showcase in two stages divided by the player's tap. Showing hides the box and the
 * contestant, then lands the box and starts listening to the frame update, which shakes it at
 * random intervals. The tap ends the listening and starts delayed calls that bring out the
 * contestant and then the buttons. The flag `opened` separates the stages and is cleared at each
 * show.
 */
#include "meta/screens/skin_offers/MenuSkinOfferGift.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Checker.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/events/UpdateEvent.h"
#include "framework/core/time/SmartTime.h"
#include "match/contestants/Contestant.h"
#include "meta/screens/skin_offers/ShowcaseTweens.h"

namespace topsix {

namespace {

void Play(const Handle<ParticleSystem>& particles) {
    if (particles)
        particles->Play();
}

} // namespace

void MenuSkinOfferGift::Check(const Checker& check) const {
    check.Required(contestant);
    check.Required(banner);
    check.Required(buttons);
    check.Required(tapHint);
    check.Required(buttonTap);
    check.Required(giftAnimator);
}

void MenuSkinOfferGift::OnDestroy() {
    Listen(false);
    Ui::OnDestroy();
}

// The flag keeps adding and removing in pairs, so repeated calls with the same value are harmless:
// the start of a show, the tap, hiding and destruction can all ask for silence without knowing
// whether Tick is registered.
void MenuSkinOfferGift::Listen(bool on) {
    if (on == listening)
        return;
    listening = on;
    if (on)
        UpdateEvent::OnUpdate().AddListener({this, &MenuSkinOfferGift::Tick});
    else
        UpdateEvent::OnUpdate().RemoveListener({this, &MenuSkinOfferGift::Tick});
}

void MenuSkinOfferGift::OnShowStart() {
    Ui::OnShowStart();
    Listen(false);
    opened = false;
    buttons->GetObject()->SetActive(false);
    buttonTap->SetActive(false);
    tapHint->alpha = 0;
    const Handle<SceneObject> box = giftAnimator->GetObject();
    box->SetLocalScale(Vec3(0));
    // If the showcase does not open, the box stays at scale zero and the tap button stays off.
    if (!showcase.Open(1))
        return;
    SkinShowcase::Dress(contestant, showcase.Skins().front());
    contestant->Hide();

    ShowcaseTweens::Reveal(banner, 0.25f);
    Tween::DelayedCall(this, 0.75f, [this, box] {
        Play(dustParticle);
        Play(smokeParticle);
        // The box starts to grow at 0.75 s and is full size at 1 s. The tap is enabled only then,
        // and not if the screen has been hidden meanwhile.
        TweenScale(box, 1.f, 0.25f).SetEase(Ease::OutBack).SetUnscaled().OnComplete([this] {
            if (opened || !IsDisplayed())
                return;
            Listen(true);
            buttonTap->SetActive(true);
            TweenAlpha(tapHint, 1, 0.5f).SetUnscaled();
        });
    }).SetUnscaled();
}

// Counts down by the frame's time and draws a new wait of 1 to 2 seconds at each shake. The
// remainder is not reset by a new show, so the 0.25 s it begins with applies to the first one.
void MenuSkinOfferGift::Tick() {
    nextVibration -= SmartTime::Delta();
    if (nextVibration > 0)
        return;
    nextVibration = Random::Global().Range(1.f, 2.f);
    giftAnimator->SetInteger("VibrateRandom", Random::Global().Range(0, 2));
    giftAnimator->SetTrigger("Vibrate");
}

void MenuSkinOfferGift::ButtonTap() {
    if (opened || showcase.Empty())
        return;
    opened = true;
    Listen(false);
    giftAnimator->SetTrigger("Open");
    if (dustParticle)
        dustParticle->Stop();
    TweenAlpha(tapHint, 0, 0.5f).SetUnscaled();
    buttonTap->SetActive(false);
    // Counted from the tap, the contestant pops out at 0.35 s, dances at 0.5 s and the buttons
    // follow at 2 s.
    Tween::DelayedCall(this, 0.35f, [this] {
        Play(openParticle);
        contestant->Show();
        contestant->Pop(0.5f);
    }).SetUnscaled();
    Tween::DelayedCall(this, 0.5f, [this] { SkinShowcase::Trigger(contestant, "Dance"); }).SetUnscaled();
    Tween::DelayedCall(this, 2.f, [this] {
        buttons->GetObject()->SetActive(true);
        // The group takes pointers from the start of its fade; the tween then brings its alpha up
        // from 0.
        ShowcaseTweens::SetLive(buttons, true);
        TweenAlpha(buttons, 1, 0.5f).From(0).SetUnscaled();
    }).SetUnscaled();
}

} // namespace topsix
