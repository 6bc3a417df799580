/*
 * Dresses a figure from a contestant's record and animates its parts. SetFromContestantData
 * resolves the record to a skin, applies skin, tint and name and, for a player, subscribes to
 * changes of the equipped skin, which then pass through the same SetSkin and SetColor. Name,
 * shadow, size, turn and pop each have a tween of their own, killed before its successor starts,
 * so a new call replaces one motion and leaves the others running. OnCreate must come before pops
 * and shadow fades, since it records the label scale and shadow alpha that they use.
 */
#include "match/contestants/Contestant.h"

#include "engine/animation/Animator.h"
#include "engine/render/scene/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/cameras/VorlaCamera.h"
#include "framework/core/extensions/Objects.h"
#include "framework/rendering/SmartSkinnedMeshData.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Settings.h"
#include "meta/collections/skins/Skin.h"
#include "meta/collections/skins/SkinManager.h"

namespace topsix::Contestants {
namespace {

/// The skin that a record stands for: the player's equipped one unless the record names another, else the one of
/// the record's guid (the default for an unknown one). Null while no skin library is loaded.
Ref<topsix::Skin> SkinOf(const topsix::ContestantData& data) {
    const Handle<SkinManager> manager = SkinManager::Existing();
    if (!manager || !manager->GetSkinLibrary())
        return nullptr;
    if (data.type == ContestantTypes::Player && data.skinId.empty())
        return manager->GetEquipped();
    return manager->GetSkinById(data.skinId);
}

} // namespace

void Contestant::OnCreate() {
    if (nameCanvasGroup) {
        nameCanvasGroup->alpha = 0;
        // Pop shrinks the label to 0 and needs this value to grow back to: a label set up at 0.01
        // returns to 0.01, not to 1.
        nameCanvasGroupDefaultScale = nameCanvasGroup->GetObject()->LocalScale().x;
    }
    if (shadowRenderer) {
        shadowRenderer->GetObject()->SetActive(false);
        // Read before the next line clears it; in the other order 0 would be recorded and later
        // fades would run from 0 to 0.
        shadowDefaultAlpha = shadowRenderer->GetColor().a;
        shadowRenderer->SetAlpha(0);
    }
}

void Contestant::OnDestroy() {
    SetAutoUpdateEquippedSkin(false);
}

void Contestant::SetFromContestantData(std::shared_ptr<topsix::ContestantData> data) {
    contestantData = std::move(data);
    // The skin goes first because SetColor asks the current skin whether it takes a tint;
    // reversed, the previous skin would decide.
    SetSkin(SkinOf(*contestantData));
    SetColor(contestantData->contestantColor.skin);
    SetName(contestantData->name, contestantData->contestantColor.name);
    SetAutoUpdateEquippedSkin(contestantData->type == ContestantTypes::Player);
}

void Contestant::SetSkin(Ref<topsix::Skin> value) {
    skin = std::move(value);
    if (skin && skin->MeshData() && skinnedMeshRenderer)
        skin->MeshData()->Set(*mainTransform, *skinnedMeshRenderer);
}

void Contestant::SetColor(Color color) {
    // No skin counts as one that takes a tint: red stays red there and on a coloured skin, and
    // becomes white on any other.
    if (skinnedMeshRenderer)
        skinnedMeshRenderer->SetColor(!skin || skin->IsColored() ? color : Color::White());
}

void Contestant::SetName(std::string_view name, std::optional<Color> color) {
    if (!nameText)
        return;
    nameText->color = color.value_or(defaultColor);
    nameText->SetText(std::string(name));
}

void Contestant::SetAutoUpdateEquippedSkin(bool value) {
    const Handle<SkinManager> manager = SkinManager::Existing();
    // Repeating the current value does nothing, so the listener is added once at most and
    // OnDestroy has no effect on an avatar that never subscribed. Without a manager the flag keeps
    // its value, so a later call can still subscribe.
    if (value == isAutoUpdateEquippedSkin || !manager)
        return;
    isAutoUpdateEquippedSkin = value;
    const Callback<const Ref<topsix::Skin>&> listener{this, &Contestant::OnEquippedSkinChanged};
    if (value)
        manager->AddOnEquippedSkinChanged(listener);
    else
        manager->RemoveOnEquippedSkinChanged(listener);
}

void Contestant::OnEquippedSkinChanged(const Ref<topsix::Skin>& equipped) {
    SetSkin(equipped);
    // The tint is applied again because the new skin may differ from the old one in whether it
    // takes a tint.
    if (contestantData)
        SetColor(contestantData->contestantColor.skin);
}

void Contestant::Show() {
    visualObject->SetActive(true);
}

void Contestant::Hide() {
    visualObject->SetActive(false);
}

void Contestant::Active() {
    GetObject()->SetActive(true);
}

void Contestant::Deactive() {
    GetObject()->SetActive(false);
}

void Contestant::Pop(float duration) {
    popTween.Kill();
    popTween = Sequence(this);
    const Sequence& pop = popTween;
    visualObject->SetLocalScale(0.f);
    // Both parts are inserted at time 0, so figure and label grow together, each with its own
    // easing.
    pop.Insert(0, TweenScale(visualObject, 1.f, duration).SetEase(Settings::Instance()->easeOutBackPlus));
    if (nameCanvasGroup) {
        const Handle<SceneObject> label = nameCanvasGroup->GetObject();
        label->SetLocalScale(0.f);
        pop.Insert(0, TweenScale(label, nameCanvasGroupDefaultScale, duration).SetEase(Ease::OutBack));
    }
}

void Contestant::ShowName(float duration) {
    nameTween.Kill();
    nameTween = TweenAlpha(nameCanvasGroup, 1, duration);
}

void Contestant::HideName(float duration) {
    nameTween.Kill();
    nameTween = TweenAlpha(nameCanvasGroup, 0, duration);
}

void Contestant::FakeShadowShow(float duration) {
    shadowTween.Kill();
    // The shadow's object is off from OnCreate or an earlier hide, so it has to be switched on
    // before the fade can be seen.
    shadowRenderer->GetObject()->SetActive(true);
    shadowTween = Tween::Float(this, 0, shadowDefaultAlpha, duration, [this](float alpha) { SetShadowAlpha(alpha); });
}

void Contestant::FakeShadowHide(float duration) {
    shadowTween.Kill();
    shadowTween = Tween::Float(this, shadowDefaultAlpha, 0, duration, [this](float alpha) {
                      // The object is switched off only on completion, which keeps the shadow
                      // visible until its alpha reaches 0.
                      SetShadowAlpha(alpha);
                  }).OnComplete([this] { shadowRenderer->GetObject()->SetActive(false); });
}

void Contestant::SetShadowAlpha(float alpha) {
    if (shadowRenderer)
        shadowRenderer->SetAlpha(alpha);
}

void Contestant::SetScale(float scale) {
    GetObject()->SetLocalScale(scale);
}

void Contestant::AnimateScale(float scale, float duration) {
    animateTween.Kill();
    animateTween = TweenScale(GetObject(), scale, duration).SetEase(Ease::InOutSine);
}

void Contestant::LookAt(Vec3 target, float duration) {
    rotationTween.Kill();
    Vec3 direction = target - GetObject()->Position();
    // Dropping the height keeps the figure upright: from the origin, a target at (3, 2, 4) gives
    // the direction (3, 0, 4).
    direction.y = 0;
    const Quat wanted = LookRotation(direction, axisUp);
    // Zero is not negative and still goes through the tween; only a value below 0 turns the figure
    // within this call.
    if (duration < 0)
        GetObject()->SetRotation(wanted);
    else
        rotationTween = TweenRotation(GetObject(), wanted, duration);
}

void Contestant::LookAtCamera(float duration) {
    if (const Handle<VorlaCamera> camera = VorlaCamera::Existing(); camera && camera->camera)
        LookAt(camera->camera->GetObject()->Position(), duration);
}

void Contestant::SetAnimatorRootMotion(bool value, std::optional<float> smoothDuration) {
    animator->applyRootMotion = value;
    if (value)
        return;
    const Handle<SceneObject> figure = animator->GetObject();
    // Tweens still running on the figure would pull against the return to its place, so they end
    // first.
    Tween::KillAllOf(figure.Get());
    if (!smoothDuration) {
        figure->SetLocalPosition(Vec3(0));
        figure->SetLocalRotation(noRotation);
        return;
    }
    TweenLocalPosition(figure, Vec3(0), *smoothDuration);
    TweenLocalRotation(figure, noRotation, *smoothDuration);
}

void Contestant::SetVisualLayer(int layer) {
    SetLayer(*visualObject, layer, true);
}

void Contestant::SetNameLayer(int layer) {
    SetLayer(*nameCanvasGroup->GetObject(), layer, true);
}

} // namespace topsix::Contestants
