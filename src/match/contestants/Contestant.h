#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <optional>
#include <string_view>

namespace topsix {
class Animator;
class CanvasGroup;
class ContestantData;
class Label;
class MeshRenderer;
class Skin;
class SkinnedMeshRenderer;
} // namespace topsix

namespace topsix::Contestants {

class ContestantIkHelper;
class ContestantLocomotion;

/// A contestant on the set: the figure dressed in a skin and tinted, its name above it, its blob shadow, the hand that
/// finds the buzzer and the walker. The avatar of the player follows the skin that the player puts on.
class Contestant : public Component {
public:
    const std::shared_ptr<topsix::ContestantData>& ContestantData() const { return contestantData; }
    const Ref<topsix::Skin>& Skin() const { return skin; }
    const Handle<topsix::Animator>& Animator() const { return animator; }
    const Handle<Contestants::ContestantIkHelper>& ContestantIkHelper() const { return contestantIkHelper; }
    const Handle<Contestants::ContestantLocomotion>& ContestantLocomotion() const { return contestantLocomotion; }
    const Handle<SceneObject>& VisualObject() const { return visualObject; }

    /// Skin, tint, name and its colour; a player's avatar then follows the equipped skin.
    void SetFromContestantData(std::shared_ptr<topsix::ContestantData> data);
    /// Null keeps the costume that the avatar has.
    void SetSkin(Ref<topsix::Skin> value);
    /// White on a skin that takes no tint.
    void SetColor(Color color);
    /// Drawn as it is; without a colour in `defaultColor`.
    void SetName(std::string_view name, std::optional<Color> color = {});
    void SetAutoUpdateEquippedSkin(bool value);

    /// The figure alone; name and shadow stay as they are.
    void Show();
    void Hide();
    /// The whole avatar.
    void Active();
    void Deactive();

    /// The figure grows from nothing, overshooting, and the name with it.
    void Pop(float duration);
    void ShowName(float duration);
    void HideName(float duration);
    void FakeShadowShow(float duration);
    void FakeShadowHide(float duration);
    void SetScale(float scale);
    void AnimateScale(float scale, float duration);
    /// Turns about the upright to face a point; at once for a negative duration.
    void LookAt(Vec3 target, float duration);
    void LookAtCamera(float duration);
    /// Off, the figure's animator returns to its place under the avatar: at once without a duration.
    void SetAnimatorRootMotion(bool value, std::optional<float> smoothDuration = {});
    void SetVisualLayer(int layer);
    void SetNameLayer(int layer);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnEquippedSkinChanged(const Ref<topsix::Skin>& equipped);
    void SetShadowAlpha(float alpha);

    std::shared_ptr<topsix::ContestantData> contestantData;
    Ref<topsix::Skin> skin;
    Handle<SceneObject> visualObject;
    Handle<topsix::Animator> animator;
    Handle<Contestants::ContestantIkHelper> contestantIkHelper;
    Handle<Contestants::ContestantLocomotion> contestantLocomotion;
    /// The root of the rig, below which the skin finds its bones.
    Handle<SceneObject> mainTransform;
    Handle<SkinnedMeshRenderer> skinnedMeshRenderer;
    Handle<CanvasGroup> nameCanvasGroup;
    float nameCanvasGroupDefaultScale = 1;
    Handle<Label> nameText;
    Color defaultColor = Color::White();
    Tween nameTween;
    bool isAutoUpdateEquippedSkin = false;
    Handle<MeshRenderer> shadowRenderer;
    float shadowDefaultAlpha = 1;
    Tween shadowTween;
    Tween animateTween;
    Tween rotationTween;
    Sequence popTween;

    REFLECT(Contestant, Component,
            FIELDS(visualObject, animator, contestantIkHelper, contestantLocomotion, mainTransform, skinnedMeshRenderer,
                   nameCanvasGroup, nameText, defaultColor, shadowRenderer))
};

} // namespace topsix::Contestants
