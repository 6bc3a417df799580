/*
 * Plays the dance showcase on one unscaled timeline: the banner at 0.25 s, the price line at 1.5 s
 * and the free button at 2 s. The timeline is built only if the showcase opens on the contestant.
 */
#include "meta/screens/skin_offers/MenuSkinOfferDance.h"

#include "engine/assets/Checker.h"
#include "meta/screens/skin_offers/ShowcaseTweens.h"

namespace topsix {

void MenuSkinOfferDance::Check(const Checker& check) const {
    check.Required(contestant);
    check.Required(banner);
    check.Required(linePrice);
    check.Required(buttons);
    check.Required(buttonFree);
}

void MenuSkinOfferDance::OnShowStart() {
    Ui::OnShowStart();
    ShowcaseTweens::Reset(animSequence, buttons, banner, buttonFree);
    ShowcaseTweens::ShowPrice(linePrice);
    // Reset does not touch the price line, so it is hidden here, before the early return can leave
    // it visible.
    linePrice->alpha = 0;
    if (!showcase.OpenOn(contestant, buttons))
        return;
    SkinShowcase::DanceSoon(this, contestant);

    animSequence = Sequence(this);
    ShowcaseTweens::InsertReveal(animSequence, 0.25f, banner);
    ShowcaseTweens::InsertReveal(animSequence, 1.5f, linePrice, Ease::OutQuad);
    ShowcaseTweens::InsertButtonReveal(animSequence, 2.f, buttonFree);
    animSequence.SetEase(Ease::InOutSine);
    animSequence.SetUnscaled();
}

} // namespace topsix
