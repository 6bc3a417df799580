/*
 * Runs a scratch card whose coat is a helper object made anew for a show. The start of showing
 * resets the card, the end of showing reveals it and, half a second later, creates the coat and
 * subscribes to its two events. The first wipe turns on the content beneath, and completion
 * removes the coat, sets `scratched` and reveals the free button. Until that flag is set,
 * ButtonBuy does nothing.
 */
#include "meta/screens/skin_offers/MenuSkinOfferScratch.h"

#include "engine/assets/Checker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "meta/screens/skin_offers/ShowcaseTweens.h"

namespace topsix {

using MenuSkinOfferScratchs::ScratchCardHelper;

namespace {

constexpr float helperDelay = 0.5f;

} // namespace

void MenuSkinOfferScratch::Check(const Checker& check) const {
    check.Required(contestant);
    check.Required(banner);
    check.Required(cardCanvasGroup);
    check.Required(scratchMeCanvasGroup);
    check.Required(buttons);
    check.Required(buttonFree);
    check.Required(cardContent);
    check.Required(scratchCardParent);
    check.That(static_cast<bool>(scratchCardHelper), scratchCardHelper, "the template of the card's coat");
}

// Clearing the handle matters as much as destroying the object: OnShowEnd creates a coat only
// while it is empty.
void MenuSkinOfferScratch::DropHelper() {
    if (helper)
        helper->GetObject()->Destroy();
    helper = {};
}

void MenuSkinOfferScratch::OnShowStart() {
    Ui::OnShowStart();
    DropHelper();
    scratched = false;
    cardCanvasGroup->GetObject()->SetLocalScale(Vec3(0));
    cardCanvasGroup->alpha = 0;
    // The content stays off until the first wipe, so the card gives nothing away while it grows
    // and has no coat yet.
    cardContent->SetActive(false);
    scratchMeCanvasGroup->alpha = 1;
    ShowcaseTweens::SetLive(buttonFree, false);
    buttonFree->GetObject()->SetLocalScale(Vec3(0));
    ShowcaseTweens::SetLive(buttons, true);
    if (!showcase.OpenOn(contestant, buttons))
        return;

    ShowcaseTweens::Reveal(banner, 0.25f);
}

void MenuSkinOfferScratch::OnShowEnd() {
    ShowcaseScreen::OnShowEnd();
    if (showcase.Empty())
        return;
    ShowcaseTweens::Reveal(cardCanvasGroup);
    Tween::DelayedCall(this, helperDelay, [this] {
        // Half a second may have changed things: the screen may be on its way out, a coat may
        // already exist, or the skin may have been bought. In these cases no coat is made.
        if (!IsShownOrAlmost() || helper || showcase.Bought())
            return;
        ScratchCardHelper* made = scratchCardHelper.Instantiate(scratchCardParent.Get());
        made->OnStart.Add({this, &MenuSkinOfferScratch::ScratchCardOnStart});
        made->OnComplete.Add({this, &MenuSkinOfferScratch::ScratchCardOnCompleted});
        helper = made;
    }).SetUnscaled();
}

void MenuSkinOfferScratch::ScratchCardOnStart() {
    TweenAlpha(scratchMeCanvasGroup, 0, 0.25f).SetUnscaled();
    cardContent->SetActive(true);
}

void MenuSkinOfferScratch::ScratchCardOnCompleted() {
    DropHelper();
    scratched = true;
    if (completeParticle)
        completeParticle->Play();
    // Reveal animates only alpha and scale, so the pointer flags that SetLive cleared are set
    // here; without them the button would be visible but dead.
    buttonFree->blocksPointers = true;
    buttonFree->interactable = true;
    ShowcaseTweens::Reveal(buttonFree);
    TweenScale(cardCanvasGroup->GetObject(), 1.f, 0.25f).From(2).SetEase(Ease::OutBack).SetUnscaled();
}

// Hiding midway removes the coat too, so its events cannot reach a screen that is leaving.
void MenuSkinOfferScratch::OnHideStart() {
    Ui::OnHideStart();
    DropHelper();
}

} // namespace topsix
