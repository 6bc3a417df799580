#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace topsix {

class Button;
class Image;
class RectangleShape;
class Sprite;

/// Greys out an offer that is paid by video, and spins its icon, while no rewarded video is ready. After a click it
/// keeps its look until the video is answered (`lockAtClick`): without the reward it shows the readiness of that
/// moment, with it it stays as it is until it is enabled again or `ResetOnClick` is called.
///
/// Without an authored `button`, `Reset` takes the button of its object, the face of its `Body` for both rectangles
/// (the shadow is that face's lip) and its icon, and the colours that they have.
class RewardedAvailableButton : public Component {
public:
    /// Shows the current readiness again after a click.
    void ResetOnClick();
    /// Takes the parts and their colours from the button, and makes the disabled colours grey.
    void Reset();

    /// The grey of a colour: its hue, no saturation, three quarters of its brightness, opaque.
    static Color Disabled(Color enabled);

    void Check(const Checker& check) const;

    static constexpr float colorFadeDuration = 0.25f;

protected:
    /// Whether the rectangles change colour with the readiness.
    bool colored = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
    void OnRewardedReady();
    void OnRewardedNotReady();
    void OnRewardedHide(const std::string& placement, bool value);
    void Apply(bool ready, bool fade);
    void Spin(bool spinning);

    Handle<Button> button;
    Handle<RectangleShape> shadowRectangle;
    Handle<RectangleShape> backgroundRectangle;
    Color shadowColorEnabled = Color::White();
    Color shadowColorDisabled = Color::White();
    Color backgroundColorEnabled = Color::White();
    Color backgroundColorDisabled = Color::White();
    Tween sequence;
    Handle<Image> iconImage;
    std::shared_ptr<Sprite> spriteEnabled;
    std::shared_ptr<Sprite> spriteDisabled;
    float iconRotationDuration = 1;
    bool lockAtClick = true;
    bool buttonClicked = false;
    Tween spin;

    REFLECT(RewardedAvailableButton, Component,
            FIELDS(button, shadowRectangle, backgroundRectangle, shadowColorEnabled, shadowColorDisabled,
                   backgroundColorEnabled, backgroundColorDisabled, iconImage, spriteEnabled, spriteDisabled,
                   iconRotationDuration, lockAtClick),
            METHODS(ResetOnClick))
};

} // namespace topsix
