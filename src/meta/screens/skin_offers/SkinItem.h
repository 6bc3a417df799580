#pragma once

#include "engine/assets/Asset.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/prototypes/Prototype.h"

#include <memory>

namespace topsix {

class ParticleSystem;
class RewardedOffer;
class Skin;

namespace MenuSkinOffers {

/// One skin of the offer after a match, with the one button that fits it: bought with coins, won by a video, or worn
/// once owned. Of the items of the offer at most one shows that it is worn.
class SkinItem : public Prototype<SkinItem> {
public:
    enum class ButtonTypes { None, Rewarded, Currency, NoCurrency, Equipped, Equip };
    REFLECT_NESTED_ENUM(ButtonTypes, None, Rewarded, Currency, NoCurrency, Equipped, Equip)

    /// Shows the skin, reports it, and picks its button: by price for a skin of coins, the video otherwise.
    SkinItem();
    ~SkinItem() override;

    void Initialize(const Ref<Skin>& value);
    void SetButton(ButtonTypes type);
    /// A worn item offers to be worn again.
    void ResetEquipped() {
        if (currentButtonType == ButtonTypes::Equipped)
            SetButton(ButtonTypes::Equip);
    }

    void ButtonRewarded();
    void ButtonCurrency();
    void ButtonEquip();

    const Ref<Skin>& GetSkin() const { return skin; }
    ButtonTypes CurrentButtonType() const { return currentButtonType; }

    void Check(const Checker& check) const;

private:
    /// Plays the burst, buzzes, and makes the skin the one owned and worn.
    void Acquire();

    Ref<Skin> skin;
    Handle<Image> skinImage;
    Handle<SceneObject> goldOutline;
    Handle<ParticleSystem> buyParticleSystem;
    Handle<SceneObject> buttonRewarded, buttonCurrency, buttonNoCurrency, buttonEquipped, buttonEquip;
    Handle<Label> buttonCurrencyText, buttonNoCurrencyText;
    ButtonTypes currentButtonType = ButtonTypes::None;
    std::unique_ptr<RewardedOffer> offer;

    REFLECT(SkinItem, Prototype,
            FIELDS(skinImage, goldOutline, buyParticleSystem, buttonRewarded, buttonCurrency, buttonNoCurrency,
                   buttonEquipped, buttonEquip, buttonCurrencyText, buttonNoCurrencyText),
            METHODS(ButtonRewarded, ButtonCurrency, ButtonEquip))
};

} // namespace MenuSkinOffers
} // namespace topsix
