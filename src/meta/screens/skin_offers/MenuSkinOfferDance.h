#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/screens/Ui.h"
#include "meta/screens/skin_offers/SkinShowcase.h"

namespace topsix::Contestants {
class Contestant;
}

namespace topsix {

/// The first skin of the offer dances on the stage, its price line comes, and then the button that makes it free.
class MenuSkinOfferDance : public Ui<MenuSkinOfferDance> {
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
    SkinShowcase showcase{"Skin_offer_dance", "SkinDance"};
    Handle<Contestants::Contestant> contestant;
    Handle<CanvasGroup> banner, linePrice, buttons, buttonFree;
    Sequence animSequence;

    REFLECT(MenuSkinOfferDance, Ui, FIELDS(contestant, banner, linePrice, buttons, buttonFree),
            METHODS(ButtonBuy, ButtonSkip))
};

} // namespace topsix
