#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"

namespace topsix {

/// The feel of a button: it sways and breathes, grows under a pointer, squashes when pressed and fades while it is
/// not interactable. It owns the scale and rotation of `iconTransform` and the alpha of `canvasGroup`.
class ButtonDoAnimation : public Component, public HoverHandler, public PressHandler {
public:
    bool IdleEnabled() const { return idleRotationEnabled || idleScaleEnabled; }

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void Check(const Checker& check) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    void LookEnabled();
    void LookDisabled();
    void FadeTo(float alpha);
    void SetHovered(bool hovered);
    Tween TweenPart(float& part, float from, float to, float seconds, Ease ease);

    Handle<Selectable> button;
    Handle<CanvasGroup> canvasGroup;
    Handle<SceneObject> iconTransform;
    /// Added to a scale of 1, and taken from it.
    float hoverScale = 0.25f;
    float clickScale = 0.75f;
    bool idleRotationEnabled = true;
    float idleRotation = 2.5f;
    bool idleScaleEnabled = true;
    float idleScale = 0.05f;
    float idleDuration = 1;
    bool interactableFadeEnabled = true;
    float interactableFadeDuration = 0.25f;
    float interactableFadeValue = 0.5f;
    bool interactableDisableLoop = true;

    bool bIsInteractable = false;
    /// Whether it looks hovered, and whether a pointer is over it.
    bool pointerIn = false;
    bool pointerInReal = false;
    Sequence loopSequence;
    Tween pointerHoverSequence;
    Sequence pointerClickSequence;
    Tween fade;
    float idleScaleCurrent = 0;
    float clickScaleCurrent = 0;
    float hoverScaleCurrent = 0;

    REFLECT(ButtonDoAnimation, Component,
            FIELDS(button, canvasGroup, iconTransform, hoverScale, clickScale, idleRotationEnabled, idleRotation,
                   idleScaleEnabled, idleScale, idleDuration, interactableFadeEnabled, interactableFadeDuration,
                   interactableFadeValue, interactableDisableLoop))
};

} // namespace topsix
