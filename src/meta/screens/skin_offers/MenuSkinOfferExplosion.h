#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/screens/Ui.h"
#include "meta/screens/skin_offers/SkinShowcase.h"

namespace topsix::Contestants {
class Contestant;
}

namespace topsix {

class ParticleSystem;

/// The first skin of the offer dances while its price swells and bursts, and the button that makes it free takes the
/// price's place.
class MenuSkinOfferExplosion : public Ui<MenuSkinOfferExplosion> {
public:
    void SetOnFinishCallback(Callback<> callback) { showcase.SetOnFinishCallback(std::move(callback)); }
    const SkinShowcase& Showcase() const { return showcase; }

    void ButtonBuy() { showcase.Buy(this, buttons, contestant); }
    void ButtonSkip() { showcase.Finish(); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnShowEnd() override {
        Ui::OnShowEnd();
        showcase.OnShown();
    }
    void OnHideStart() override { animSequence.Kill(); }

private:
    SkinShowcase showcase{"Skin_offer_explosion", "SkinExplosion"};
    Handle<Contestants::Contestant> contestant;
    Handle<CanvasGroup> banner, price, buttons, buttonFree;
    Handle<ParticleSystem> explosionParticle;
    Sequence animSequence;

    REFLECT(MenuSkinOfferExplosion, Ui, FIELDS(contestant, banner, price, buttons, buttonFree, explosionParticle),
            METHODS(ButtonBuy, ButtonSkip))
};

} // namespace topsix
