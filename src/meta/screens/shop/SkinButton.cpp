/*
 * Draws one skin in the shop and reacts to a press on it. SetSkin works out the look from the
 * skin's ownership, type and worn state, so a change is made in SkinManager first and the display
 * is redrawn from it afterwards. A press either equips an owned skin or asks for a video, whose
 * grant runs UnlockAndEquipSkin. Both ways save the skin library and then refresh the shop.
 */
#include "meta/screens/shop/SkinButton.h"

#include "engine/assets/Checker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Shine.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "meta/collections/skins/Skin.h"
#include "meta/collections/skins/SkinEvents.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/shop/MenuShop.h"

namespace topsix {
namespace {

constexpr float unlockParticlesSeconds = 3;

// The redraw is asked of the shop and not of this button alone, because equipping one skin also
// changes the worn mark of the skin equipped before.
void Refresh() {
    if (const Handle<MenuShop> shop = MenuShop::Instance())
        shop->UpdateSkinDisplay();
}

} // namespace

void SkinButton::Check(const Checker& check) const {
    check.Required(backgroundImage);
    check.Required(selectedOutline);
    check.Required(iconRewarded);
    check.Required(iconVip);
    check.Required(iconSelected);
    check.Required(questionMark);
    check.Required(character);
    check.Required(characterImage);
}

// A null skin is stored, but the visuals stay as they were.
void SkinButton::SetSkin(const Ref<Skin>& value) {
    skin = value;
    if (!skin)
        return;
    characterImage->sprite = skin->GetSprite();
    // The plain look is restored before the cases below, because the same button is drawn again
    // after its skin changes: a rewarded skin that has just been won must lose its colour and
    // icon.
    backgroundImage->color = backgroundColorDefault;
    if (backgroundShineEffect)
        backgroundShineEffect->SetEnabled(false);
    character->SetActive(true);
    questionMark->SetActive(false);
    iconRewarded->SetActive(false);
    iconVip->SetActive(false);
    const bool worn = SkinManager::Instance()->GetEquipped() == skin;
    iconSelected->SetActive(worn);
    selectedOutline->SetActive(worn);
    // An owned skin keeps the plain look whatever its type.
    if (skin->IsOwned())
        return;
    if (skin->SkinType() == SkinTypes::RewardedShop) {
        backgroundImage->color = backgroundColorRewarded;
        iconRewarded->SetActive(true);
    } else if (skin->SkinType() == SkinTypes::Default) {
        character->SetActive(false);
        questionMark->SetActive(true);
    }
}

void SkinButton::ButtonOnClick() {
    if (!skin)
        return;
    SkinManager& skins = *SkinManager::Instance();
    if (!skin->IsOwned() && skin->SkinType() == SkinTypes::RewardedShop) {
        VibrationManager::Instance()->HapticLightImpact();
        // The offer asks once until the video answers, and the skin is owned after the first grant.
        offer.Ask(this, "ShopRewardedSkin", [this] {
            if (skin->IsOwned())
                return;
            UnlockAndEquipSkin();
            SkinEvents::Bought(skin->OldId(), 0, "Shop_rewarded");
        });
        return;
    }
    // A press on the worn skin, or on an unowned one of another type, ends here without vibration,
    // save or redraw.
    if (skin->IsOwned() && skins.GetEquipped() != skin) {
        VibrationManager::Instance()->HapticSelection();
        skins.SetEquipped(skin);
        skins.GetSkinLibrary()->Save();
        Refresh();
    }
}

void SkinButton::UnlockAndEquipSkin() {
    if (unlockParticleSystem) {
        const Handle<SceneObject> particles = unlockParticleSystem->GetObject();
        particles->SetActive(true);
        // The handle is tested again when the three seconds are over, as the object may be gone by
        // then.
        particlesOff = Tween::DelayedCall(this, unlockParticlesSeconds, [particles] {
            if (particles)
                particles->SetActive(false);
        });
    }
    SkinManager& skins = *SkinManager::Instance();
    // Ownership and wearing are both set before the single save, so they are written together, and
    // the refresh below reads both back.
    skins.SetOwned(skin);
    skins.SetEquipped(skin);
    skins.GetSkinLibrary()->Save();
    if (const Handle<MenuShop> shop = MenuShop::Instance())
        shop->UnlockSkinFeedbacks();
    Refresh();
}

} // namespace topsix
