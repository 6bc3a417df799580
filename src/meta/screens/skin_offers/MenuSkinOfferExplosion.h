#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "meta/screens/skin_offers/ShowcaseScreen.h"

namespace topsix::Contestants {
class Contestant;
}

namespace topsix {

class ParticleSystem;

/// The first skin of the offer dances while its price swells and bursts, and the button that makes it free takes the
/// price's place.
class MenuSkinOfferExplosion : public ShowcaseScreen<MenuSkinOfferExplosion> {
public:
    MenuSkinOfferExplosion() : ShowcaseScreen("Skin_offer_explosion", "SkinExplosion") {}

    void ButtonBuy() { showcase.Buy(this, buttons, contestant); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideStart() override { animSequence.Kill(); }

private:
    Handle<Contestants::Contestant> contestant;
    Handle<CanvasGroup> banner, price, buttons, buttonFree;
    Handle<ParticleSystem> explosionParticle;
    Sequence animSequence;

    REFLECT(MenuSkinOfferExplosion, Ui, FIELDS(contestant, banner, price, buttons, buttonFree, explosionParticle),
            METHODS(ButtonBuy, ButtonSkip))
};

} // namespace topsix
