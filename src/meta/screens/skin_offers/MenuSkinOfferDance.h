#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "meta/screens/skin_offers/ShowcaseScreen.h"

namespace topsix::Contestants {
class Contestant;
}

namespace topsix {

/// The first skin of the offer dances on the stage, its price line comes, and then the button that makes it free.
class MenuSkinOfferDance : public ShowcaseScreen<MenuSkinOfferDance> {
public:
    MenuSkinOfferDance() : ShowcaseScreen("Skin_offer_dance", "SkinDance") {}

    void ButtonBuy() { showcase.Buy(this, buttons, contestant); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideStart() override { animSequence.Kill(); }

private:
    Handle<Contestants::Contestant> contestant;
    Handle<CanvasGroup> banner, linePrice, buttons, buttonFree;
    Sequence animSequence;

    REFLECT(MenuSkinOfferDance, Ui, FIELDS(contestant, banner, linePrice, buttons, buttonFree),
            METHODS(ButtonBuy, ButtonSkip))
};

} // namespace topsix
