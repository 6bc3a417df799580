#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Shine.h"
#include "framework/core/prototypes/Prototype.h"
#include "match/screens/popups/RewardedOffer.h"

namespace topsix {

class ParticleSystem;
class Skin;

/// One skin in a page of the shop: worn, owned, won by a video, or still a question mark until it is bought.
class SkinButton : public Prototype<SkinButton> {
public:
    const Ref<Skin>& GetSkin() const { return skin; }
    void SetSkin(const Ref<Skin>& value);
    void UpdateSkinDisplay() { SetSkin(skin); }

    /// Equips an owned skin, or asks for the video of a skin that is won by one.
    void ButtonOnClick();
    /// Owns, wears and saves the skin, and shows it. A skin owned already is only worn.
    void UnlockAndEquipSkin();

    void Check(const Checker& check) const;

private:
    Ref<Skin> skin;
    Handle<Graphic> backgroundImage;
    Handle<Shine> backgroundShineEffect;
    Handle<SceneObject> selectedOutline;
    Color backgroundColorDefault = Color::White();
    Color backgroundColorRewarded = Color::White();
    Color backgroundColorVip = Color::White();
    Handle<SceneObject> iconRewarded, iconVip, iconSelected, questionMark, character;
    Handle<Image> characterImage;
    Handle<ParticleSystem> unlockParticleSystem;
    RewardedOffer offer;
    Tween particlesOff;

    REFLECT(SkinButton, Component,
            FIELDS(backgroundImage, backgroundShineEffect, selectedOutline, backgroundColorDefault,
                   backgroundColorRewarded, backgroundColorVip, iconRewarded, iconVip, iconSelected, questionMark,
                   character, characterImage, unlockParticleSystem),
            METHODS(ButtonOnClick))
};

} // namespace topsix
