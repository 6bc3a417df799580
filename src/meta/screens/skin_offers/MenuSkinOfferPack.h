#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/localization/TextTools.h"
#include "meta/screens/skin_offers/ShowcaseScreen.h"

namespace topsix::Contestants {
class Contestant;
}

namespace topsix {

class LocalizeLabel;
class ParticleSystem;

/// Three skins of the offer drop one by one onto the stage, counted as they land, and all three go for one video.
class MenuSkinOfferPack : public ShowcaseScreen<MenuSkinOfferPack> {
public:
    MenuSkinOfferPack() : ShowcaseScreen("Skin_offer_pack", "SkinPack") {}

    int SkinCount() const { return skinCount; }

    void ButtonBuy() { showcase.Buy(this, buttons, contestantA); }

    void Check(const Checker& check) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnShowStart() override;
    void OnHideStart() override;

private:
    /// Drops an avatar in its skin at `time`, lands it and counts it.
    void Drop(float time, const Handle<Contestants::Contestant>& avatar, const Handle<ParticleSystem>& burst,
              const Ref<Skin>& skin, const char* fall);
    void SetCount(int count);
    void EditCount(EditableValue& value) const;

    Handle<Contestants::Contestant> contestantA, contestantB, contestantC;
    Handle<ParticleSystem> contestantAParticle, contestantBParticle, contestantCParticle;
    int skinCount = 0;
    /// A localized text that holds "{0}", for the count.
    Handle<LocalizeLabel> skinCountLocalize;
    Handle<SceneObject> skinCountRectTransform;
    Handle<CanvasGroup> countCanvasGroup, banner, buttons, buttonFree;
    Sequence animSequence;

    REFLECT(MenuSkinOfferPack, Ui,
            FIELDS(contestantA, contestantB, contestantC, contestantAParticle, contestantBParticle, contestantCParticle,
                   skinCountLocalize, skinCountRectTransform, countCanvasGroup, banner, buttons, buttonFree),
            METHODS(ButtonBuy, ButtonSkip))
};

} // namespace topsix
