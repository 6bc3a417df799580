/*
 * Shows the price from the start, blows it up and lets the free button appear in its place, on one
 * unscaled timeline built once the showcase has opened.
 */
#include "meta/screens/skin_offers/MenuSkinOfferExplosion.h"

#include "engine/assets/Checker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "meta/screens/skin_offers/ShowcaseTweens.h"

namespace topsix {

void MenuSkinOfferExplosion::Check(const Checker& check) const {
    check.Required(contestant);
    check.Required(banner);
    check.Required(price);
    check.Required(buttons);
    check.Required(buttonFree);
}

void MenuSkinOfferExplosion::OnShowStart() {
    Ui::OnShowStart();
    ShowcaseTweens::Reset(animSequence, buttons, banner, buttonFree);
    ShowcaseTweens::ShowPrice(price);
    // A finished run leaves the price transparent and at three times its size, so both are put
    // back for the next show.
    price->alpha = 1;
    price->GetObject()->SetLocalScale(Vec3(1));
    if (!showcase.OpenOn(contestant, buttons))
        return;
    SkinShowcase::DanceSoon(this, contestant);

    animSequence = Sequence(this);
    ShowcaseTweens::InsertReveal(animSequence, 0.25f, banner);
    // The steps overlap: the price swells from 1.9 to 2.4 s, the particles burst at 2 s, and the
    // fade from 2.1 to 2.35 s hides the price before it reaches full size.
    animSequence.Insert(1.9f, TweenScale(price->GetObject(), 3.f, 0.5f).SetEase(Ease::InBack));
    animSequence.InsertCallback(2.f, [this] {
        if (explosionParticle)
            explosionParticle->Play();
    });
    animSequence.Insert(2.1f, TweenAlpha(price, 0, 0.25f));
    ShowcaseTweens::InsertButtonReveal(animSequence, 2.1f, buttonFree);
    animSequence.SetUnscaled();
}

} // namespace topsix
