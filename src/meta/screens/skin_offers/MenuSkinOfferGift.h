#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "meta/screens/skin_offers/ShowcaseScreen.h"

namespace topsix::Contestants {
class Contestant;
}

namespace topsix {

class Animator;
class ParticleSystem;

/// A gift box lands and shakes now and then until the player taps it open; the first skin of the offer steps out,
/// dances, and the buttons come: free for a video, or skip.
class MenuSkinOfferGift : public ShowcaseScreen<MenuSkinOfferGift> {
public:
    MenuSkinOfferGift() : ShowcaseScreen("Skin_offer_gift", "SkinGift") {}

    bool Opened() const { return opened; }

    void ButtonBuy() { showcase.Buy(this, buttons, contestant); }
    /// Opens the gift, once a show.
    void ButtonTap();

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideStart() override { Listen(false); }
    void OnDestroy() override;

private:
    void Listen(bool on);
    /// Every frame until the tap: now and then the box shakes.
    void Tick();

    Handle<Contestants::Contestant> contestant;
    Handle<CanvasGroup> banner, buttons, tapHint;
    Handle<SceneObject> buttonTap;
    Handle<Animator> giftAnimator;
    Handle<ParticleSystem> dustParticle, smokeParticle, openParticle;
    /// Seconds of the game's clock until the next shake.
    float nextVibration = 0.25f;
    bool listening = false, opened = false;

    REFLECT(MenuSkinOfferGift, Ui,
            FIELDS(contestant, banner, buttons, tapHint, buttonTap, giftAnimator, dustParticle, smokeParticle,
                   openParticle),
            METHODS(ButtonBuy, ButtonSkip, ButtonTap))
};

} // namespace topsix
