/*
 * Drops three contestants in turn, each dressed in a skin of the offer, and counts them on a
 * localized label. The showcase must open with three skins before anything is scheduled. Drop then
 * plans the fall, the count and the burst of one contestant as separate delayed calls, while the
 * banner and the free button run on a sequence. Everything ignores the time scale, so the two stay
 * in step.
 */
#include "meta/screens/skin_offers/MenuSkinOfferPack.h"

#include "engine/assets/Checker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/localization/components/LocalizeLabels.h"
#include "match/contestants/Contestant.h"
#include "meta/screens/skin_offers/ShowcaseTweens.h"

namespace topsix {

namespace {

// Seconds are counted from the start of a drop. The count and the landing trigger come at 0.35,
// before the fall ends at 0.5, and the burst comes as it ends.
constexpr float dropHeight = 10, dropSeconds = 0.5f, countAfter = 0.35f, burstAfter = 0.5f;

Handle<SceneObject> ObjectOf(const Handle<Contestants::Contestant>& avatar) {
    return avatar ? Handle<SceneObject>(avatar->GetObject()) : Handle<SceneObject>();
}

} // namespace

void MenuSkinOfferPack::Check(const Checker& check) const {
    check.Required(contestantA);
    check.Required(contestantB);
    check.Required(contestantC);
    check.Required(countCanvasGroup);
    check.Required(banner);
    check.Required(buttons);
    check.Required(buttonFree);
}

// The label asks EditCount for its text from creation until destruction, so the hook is added once
// and not at each show.
void MenuSkinOfferPack::OnCreate() {
    if (skinCountLocalize)
        skinCountLocalize->AddEditValue({this, &MenuSkinOfferPack::EditCount});
}

void MenuSkinOfferPack::OnDestroy() {
    if (skinCountLocalize)
        skinCountLocalize->RemoveEditValue({this, &MenuSkinOfferPack::EditCount});
    Ui::OnDestroy();
}

// Puts the count in place of the marker: with a count of 2, "{0} skins" becomes "2 skins".
void MenuSkinOfferPack::EditCount(EditableValue& value) const {
    value.Value = ReplaceString{"{0}", std::to_string(skinCount)}.Replace(value.Value);
}

// The number is stored before the update, because the label reads it back through EditCount.
void MenuSkinOfferPack::SetCount(int count) {
    skinCount = count;
    if (skinCountLocalize)
        skinCountLocalize->ForceUpdate();
}

void MenuSkinOfferPack::OnShowStart() {
    Ui::OnShowStart();
    ShowcaseTweens::Reset(animSequence, buttons, banner, buttonFree);
    // Drop adds to the count, so it has to start from zero at each show.
    SetCount(0);
    // The contestants are lifted to the drop height before the showcase is opened, keeping their x
    // and z. Without this a second show would begin with them already on the ground.
    for (const Handle<Contestants::Contestant>& avatar : {contestantA, contestantB, contestantC}) {
        Vec3 spot = ObjectOf(avatar)->LocalPosition();
        spot.y = dropHeight;
        ObjectOf(avatar)->SetLocalPosition(spot);
    }
    // The indexes 0 to 2 below rely on this call having succeeded. On failure the buttons and the
    // count are hidden and nothing drops.
    if (!showcase.Open(3)) {
        ShowcaseTweens::SetLive(buttons, false);
        countCanvasGroup->alpha = 0;
        return;
    }
    const std::vector<Ref<Skin>>& skins = showcase.Skins();

    ShowcaseTweens::Reveal(countCanvasGroup, 0.75f, 0.5f);

    animSequence = Sequence(this);
    ShowcaseTweens::InsertReveal(animSequence, 0.25f, banner);
    ShowcaseTweens::InsertButtonReveal(animSequence, 2.1f, buttonFree);
    animSequence.SetUnscaled();

    // The contestants are counted at 0.6, 1.85 and 2.1 s, so the count reaches three just as the
    // free button begins to appear. The first dances at 2.5 s, the other two together at 3.75 s.
    Drop(0.25f, contestantA, contestantAParticle, skins[0], "FallA");
    Drop(1.5f, contestantB, contestantBParticle, skins[1], "FallB");
    Drop(1.75f, contestantC, contestantCParticle, skins[2], "FallA");
    Tween::DelayedCall(this, 2.5f, [this] { SkinShowcase::Trigger(contestantA, "Dance"); }).SetUnscaled();
    Tween::DelayedCall(this, 3.75f, [this] {
        SkinShowcase::Trigger(contestantB, "DanceDirect");
        SkinShowcase::Trigger(contestantC, "DanceDirect");
    }).SetUnscaled();
}

void MenuSkinOfferPack::Drop(float time, const Handle<Contestants::Contestant>& avatar,
                             const Handle<ParticleSystem>& burst, const Ref<Skin>& skin, const char* fall) {
    // The skin is put on when the fall begins, not when it is planned. The handles and the skin
    // are captured by value, since the references passed in need not last until then.
    Tween::DelayedCall(this, time, [this, avatar, skin, fall] {
        SkinShowcase::Dress(avatar, skin);
        SkinShowcase::Trigger(avatar, fall);
        TweenLocalPosition(ObjectOf(avatar), verticalAxis, 0, dropSeconds).SetEase(Ease::Linear).SetUnscaled();
    }).SetUnscaled();
    Tween::DelayedCall(this, time + countAfter, [this, avatar] {
        SetCount(skinCount + 1);
        if (skinCountRectTransform)
            TweenScale(skinCountRectTransform, 1.f, 0.25f).From(1.5f).SetUnscaled();
        SkinShowcase::Trigger(avatar, "Land");
    }).SetUnscaled();
    Tween::DelayedCall(this, time + burstAfter, [burst] {
        if (burst)
            burst->Play();
    }).SetUnscaled();
}

void MenuSkinOfferPack::OnHideStart() {
    Ui::OnHideStart();
    animSequence.Kill();
}

} // namespace topsix
