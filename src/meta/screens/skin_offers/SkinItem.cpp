/*
 * Runs one card of the skin offer: a skin goes in through Initialize, which picks one of the
 * buttons, and the tap handlers then pay, ask for a video or equip. Each handler first compares
 * the current button type with its own, so a tap that no longer fits does nothing. Both ways of
 * getting a skin meet in Acquire, which ends on the Equipped button and thereby turns a worn
 * neighbour back to Equip.
 */
#include "meta/screens/skin_offers/SkinItem.h"

#include "engine/assets/Checker.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/popups/RewardedOffer.h"
#include "meta/collections/skins/Skin.h"
#include "meta/collections/skins/SkinEvents.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/skin_offers/MenuSkinOffer.h"
#include "services/publisher_sdk/LMAnalytics.h"

namespace topsix::MenuSkinOffers {

SkinItem::SkinItem() : offer(std::make_unique<RewardedOffer>()) {}

// Defined here, where RewardedOffer is complete, because the header only declares it and the
// unique_ptr must be able to delete it.
SkinItem::~SkinItem() = default;

// The gold outline and the particle system are left out because they are optional: their uses test
// them first.
void SkinItem::Check(const Checker& check) const {
    check.Required(skinImage);
    check.Required(buttonRewarded);
    check.Required(buttonCurrency);
    check.Required(buttonNoCurrency);
    check.Required(buttonEquipped);
    check.Required(buttonEquip);
    check.Required(buttonCurrencyText);
    check.Required(buttonNoCurrencyText);
}

void SkinItem::Initialize(const Ref<Skin>& value) {
    skin = value;
    SkinEvents::Shown(skin->OldId(), "Skin_offer");
    if (goldOutline)
        goldOutline->SetActive(false);
    skinImage->sprite = skin->GetSprite();
    if (skin->SkinDefaultSubtype() == SkinDefaultSubtypes::Currency) {
        // With a price of 300, 300 coins give Currency and 299 give NoCurrency. A later change of
        // the balance does not revisit the choice.
        const bool affordable = Game::Player().Currency() >= Settings::Instance()->skinPrice;
        SetButton(affordable ? ButtonTypes::Currency : ButtonTypes::NoCurrency);
    } else {
        SetButton(ButtonTypes::Rewarded);
        if (goldOutline)
            goldOutline->SetActive(true);
    }
}

void SkinItem::SetButton(ButtonTypes type) {
    currentButtonType = type;
    // All five are switched off first, so at most one shows whatever was there before; None leaves
    // them all off.
    for (const Handle<SceneObject>& button :
         {buttonRewarded, buttonCurrency, buttonNoCurrency, buttonEquipped, buttonEquip})
        button->SetActive(false);
    const std::string price = std::to_string(Settings::Instance()->skinPrice);
    switch (type) {
    case ButtonTypes::Rewarded: buttonRewarded->SetActive(true); break;
    case ButtonTypes::Equip: buttonEquip->SetActive(true); break;
    case ButtonTypes::Currency:
        buttonCurrency->SetActive(true);
        buttonCurrencyText->SetText(price);
        break;
    case ButtonTypes::NoCurrency:
        buttonNoCurrency->SetActive(true);
        buttonNoCurrencyText->SetText(price);
        break;
    case ButtonTypes::Equipped:
        // A neighbour goes to Equip, a case that touches no other item, so the nested call ends
        // there.
        if (const Handle<MenuSkinOffer> screen = MenuSkinOffer::Instance())
            for (const Handle<SkinItem>& other : screen->SkinItems())
                if (other && other.Get() != this && other->currentButtonType == ButtonTypes::Equipped)
                    other->SetButton(ButtonTypes::Equip);
        buttonEquipped->SetActive(true);
        break;
    case ButtonTypes::None: break;
    }
}

void SkinItem::Acquire() {
    if (buyParticleSystem)
        buyParticleSystem->Play();
    VibrationManager::Instance()->HapticSuccess();
    const Handle<SkinManager> manager = SkinManager::Instance();
    manager->SetOwned(skin);
    manager->SetEquipped(skin);
    manager->GetSkinLibrary()->Save();
    SetButton(ButtonTypes::Equipped);
}

void SkinItem::ButtonCurrency() {
    // Only the button that shows the price pays, and only once: a second tap finds the item worn.
    if (!skin || currentButtonType != ButtonTypes::Currency)
        return;
    const int price = Settings::Instance()->skinPrice;
    PlayerSave& player = Game::Player();
    // The balance may have fallen since the button was chosen: with 450 coins and a price of 300,
    // two items both show Currency, but once one is bought 150 coins remain and the other stops
    // here.
    if (player.Currency() < price)
        return;
    player.IncrementCurrency(-price);
    player.Save();
    if (const Handle<MenuCurrency> band = MenuCurrency::Instance())
        band->UpdateMoney(0.5f);
    Acquire();
    LMAnalytics::NewDesignEvent("Buy_skin", {{"value", std::to_string(skin->OldId())}});
    LMAnalytics::NewDesignEvent("Currency_out", {{"value", std::to_string(price)}});
    SkinEvents::Bought(skin->OldId(), price, "Skin_offer_currency");
}

void SkinItem::ButtonRewarded() {
    if (!skin || currentButtonType != ButtonTypes::Rewarded)
        return;
    offer->Ask(this, "SkinDefault", [this] {
        // The answer comes later, so the type is tested again; after a first grant it is Equipped,
        // and a repeated answer gives nothing more.
        if (currentButtonType != ButtonTypes::Rewarded)
            return;
        Acquire();
        LMAnalytics::NewDesignEvent("Buy_skin_free", {{"value", std::to_string(skin->OldId())}});
        SkinEvents::Bought(skin->OldId(), 0, "Skin_offer_rewarded");
    });
}

void SkinItem::ButtonEquip() {
    if (!skin || currentButtonType != ButtonTypes::Equip)
        return;
    SkinManager::Instance()->SetEquipped(skin);
    SkinManager::Instance()->GetSkinLibrary()->Save();
    SetButton(ButtonTypes::Equipped);
}

} // namespace topsix::MenuSkinOffers
