/*
 * Holds the fades, pops and resets that the skin showcases share. A reveal hides its group at once
 * and then animates it in, either as part of a caller's sequence or as tweens of its own. Null
 * groups are skipped throughout.
 */
#include "meta/screens/skin_offers/ShowcaseTweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "match/game/Settings.h"

namespace topsix::ShowcaseTweens {

namespace {

constexpr float fade = 0.25f, grow = 0.5f;

} // namespace

void SetLive(const Handle<CanvasGroup>& group, bool live) {
    if (!group)
        return;
    group->alpha = live ? 1.f : 0.f;
    group->interactable = live;
    group->blocksPointers = live;
}

void Reset(Sequence& sequence, const Handle<CanvasGroup>& buttons, const Handle<CanvasGroup>& banner,
           const Handle<CanvasGroup>& buttonFree) {
    // The old timeline is killed first, or it would go on writing to the groups reset below.
    sequence.Kill();
    SetLive(buttons, true);
    SetLive(buttonFree, false);
    if (banner)
        banner->alpha = 0;
}

void ShowPrice(const Handle<CanvasGroup>& group) {
    if (Label* label = group ? group->GetObject()->GetComponentInChildren<Label>(true) : nullptr)
        label->SetText(std::to_string(Settings::Instance()->skinPrice));
}

void InsertReveal(const Sequence& sequence, float time, const Handle<CanvasGroup>& group, Ease ease) {
    if (!group)
        return;
    // Hidden now and not at `time`, so the group does not stand in view while it waits. Inserted
    // at 2 s, it is opaque at 2.25 and full size at 2.5.
    group->alpha = 0;
    group->GetObject()->SetLocalScale(Vec3(0));
    sequence.Insert(time, TweenAlpha(group, 1, fade).From(0));
    sequence.Insert(time, TweenScale(group->GetObject(), 1.f, grow).From(0).SetEase(ease));
}

// These tweens belong to no sequence, so they are set to ignore the time scale here; with
// InsertReveal the caller sets that on the sequence.
void Reveal(const Handle<CanvasGroup>& group, float delay, float fadeSeconds) {
    if (!group)
        return;
    group->alpha = 0;
    group->GetObject()->SetLocalScale(Vec3(0));
    TweenAlpha(group, 1, fadeSeconds).From(0).SetDelay(delay).SetUnscaled();
    TweenScale(group->GetObject(), 1.f, grow).From(0).SetDelay(delay).SetEase(Ease::OutBack).SetUnscaled();
}

void InsertButtonReveal(const Sequence& sequence, float time, const Handle<CanvasGroup>& group) {
    if (!group)
        return;
    SetLive(group, false);
    InsertReveal(sequence, time, group);
    // The button takes pointers as soon as its reveal begins, and not before, so an invisible
    // button cannot be pressed.
    sequence.InsertCallback(time, [group] {
        if (group) {
            group->interactable = true;
            group->blocksPointers = true;
        }
    });
}

} // namespace topsix::ShowcaseTweens
