#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "meta/screens/skin_offers/ScratchCardHelper.h"
#include "meta/screens/skin_offers/ShowcaseScreen.h"

namespace topsix::Contestants {
class Contestant;
}

namespace topsix {

class ParticleSystem;

/// A scratch card: the finger wipes off its coat to find the first skin of the offer beneath, and once most of it is
/// clear the skin may be claimed for a video.
class MenuSkinOfferScratch : public ShowcaseScreen<MenuSkinOfferScratch> {
public:
    MenuSkinOfferScratch() : ShowcaseScreen("Skin_offer_scratch", "SkinScratch") {}

    /// While the card waits for the finger.
    const Handle<MenuSkinOfferScratchs::ScratchCardHelper>& Helper() const { return helper; }

    /// Only once the card is scratched clear.
    void ButtonBuy() {
        if (scratched)
            showcase.Buy(this, buttons, contestant);
    }
    void ScratchCardOnStart();
    void ScratchCardOnCompleted();

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnShowEnd() override;
    void OnHideStart() override;

private:
    void DropHelper();

    Handle<Contestants::Contestant> contestant;
    Handle<CanvasGroup> banner, cardCanvasGroup, scratchMeCanvasGroup, buttons, buttonFree;
    Handle<SceneObject> cardContent;
    Handle<ParticleSystem> completeParticle;
    Template<MenuSkinOfferScratchs::ScratchCardHelper> scratchCardHelper;
    Handle<SceneObject> scratchCardParent;
    Handle<MenuSkinOfferScratchs::ScratchCardHelper> helper;
    bool scratched = false;

    REFLECT(MenuSkinOfferScratch, Ui,
            FIELDS(contestant, banner, cardCanvasGroup, scratchMeCanvasGroup, buttons, buttonFree, cardContent,
                   completeParticle, scratchCardHelper, scratchCardParent),
            METHODS(ButtonBuy, ButtonSkip, ScratchCardOnStart, ScratchCardOnCompleted))
};

} // namespace topsix
