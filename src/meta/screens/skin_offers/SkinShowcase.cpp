/*
 * Carries a showcase from opening to finish: Open stages the skins, Buy asks for the video, and an
 * earned one leads through Grant to a delayed Finish. An opening that finds too few skins skips
 * all that and finishes once OnShown and SetOnFinishCallback have both been called, in either
 * order. Open resets the state that the other methods go by, so it must come first at each show.
 */
#include "meta/screens/skin_offers/SkinShowcase.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Settings.h"
#include "match/screens/popups/RewardedOffer.h"
#include "meta/collections/skins/Skin.h"
#include "meta/collections/skins/SkinEvents.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/skin_offers/ShowcaseTweens.h"
#include "services/publisher_sdk/LMAnalytics.h"

namespace topsix {

namespace {

// In seconds. Both delays count from the moment the video is earned, so the cheer has 2.25 s
// before the finish.
constexpr float buttonsFade = 0.25f, cheerDelay = 0.25f, finishDelay = 2.5f;

} // namespace

SkinShowcase::SkinShowcase(std::string where, std::string placement)
    : where(std::move(where)), placement(std::move(placement)), offer(std::make_unique<RewardedOffer>()) {}

SkinShowcase::~SkinShowcase() = default;

bool SkinShowcase::Open(std::size_t count) {
    skins.clear();
    bought = false;
    const Handle<SkinManager> manager = SkinManager::Instance();
    const std::vector<Ref<Skin>>& offered = manager->SkinOfferList();
    shown = false;
    // All or nothing: two skins on offer for a count of three stage none. A count of zero is
    // refused too, so a successful opening has a first skin.
    unavailable = offered.size() < count || count == 0;
    if (unavailable)
        return false;
    // A copy of the list's head, so that Grant gives the skins that were staged even if the
    // manager draws a new list meanwhile.
    skins.assign(offered.begin(), offered.begin() + static_cast<std::ptrdiff_t>(count));
    for (const Ref<Skin>& skin : skins)
        skin->IncrementShownCount();
    manager->GetSkinLibrary()->Save();
    for (const Ref<Skin>& skin : skins)
        SkinEvents::Shown(skin->OldId(), where);
    return true;
}

bool SkinShowcase::OpenOn(const Handle<Contestants::Contestant>& avatar, const Handle<CanvasGroup>& buttons) {
    if (!Open(1)) {
        ShowcaseTweens::SetLive(buttons, false);
        return false;
    }
    Dress(avatar, skins.front());
    return true;
}

void SkinShowcase::SetOnFinishCallback(Callback<> callback) {
    onFinishCallback = std::move(callback);
    // If the screen was fully shown before a callback was set, OnShown had nobody to tell, so the
    // finish is made up for here.
    if (unavailable && shown)
        Finish();
}

void SkinShowcase::OnShown() {
    shown = true;
    if (unavailable)
        Finish();
}

void SkinShowcase::Buy(const Tracked* owner, const Handle<CanvasGroup>& buttons,
                       const Handle<Contestants::Contestant>& avatar) {
    if (bought || skins.empty())
        return;
    offer->Ask(owner, placement, [this, owner, buttons, avatar] {
        // Sets the flag and reads its old value together, so a second reward goes no further.
        if (std::exchange(bought, true))
            return;
        if (buttons) {
            // Input is cut at once, not at the end of the fade, so the fading buttons take no more
            // taps.
            buttons->interactable = false;
            buttons->blocksPointers = false;
            TweenAlpha(buttons, 0, buttonsFade);
        }
        VibrationManager::Instance()->HapticSuccess();
        Grant();
        // Unscaled, so that both calls come on time even while game time is slowed or stopped.
        Tween::DelayedCall(owner, cheerDelay, [avatar] { Trigger(avatar, "Bought"); }).SetUnscaled();
        Tween::DelayedCall(owner, finishDelay, [this] { Finish(); }).SetUnscaled();
    });
}

void SkinShowcase::Grant() {
    const Handle<SkinManager> manager = SkinManager::Instance();
    for (const Ref<Skin>& skin : skins)
        manager->SetOwned(skin);
    // Only one skin can be worn, so the first is taken; Buy has already refused an empty list.
    manager->SetEquipped(skins.front());
    manager->GetSkinLibrary()->Save();
    for (const Ref<Skin>& skin : skins) {
        LMAnalytics::NewDesignEvent("Buy_skin_free", {{"value", std::to_string(skin->OldId())}});
        SkinEvents::Bought(skin->OldId(), 0, where);
    }
}

void SkinShowcase::Dress(const Handle<Contestants::Contestant>& avatar, const Ref<Skin>& skin) {
    if (!avatar || !skin)
        return;
    const std::vector<ContestantColor>& colors = Settings::Instance()->opponentContestantColors;
    avatar->SetFromContestantData(
        ContestantData::CreateOpponentContestant("", colors.empty() ? ContestantColor{} : colors.front(), skin->guid));
    avatar->SetAnimatorRootMotion(true);
    // Its clips may have carried it off its spot at the last showing.
    if (const Handle<Animator>& animator = avatar->Animator()) {
        animator->GetObject()->SetLocalPosition(Vec3(0));
        animator->GetObject()->SetLocalRotation(noRotation);
    }
}

void SkinShowcase::Trigger(const Handle<Contestants::Contestant>& avatar, std::string_view trigger) {
    if (avatar && avatar->Animator())
        avatar->Animator()->SetTrigger(trigger);
}

void SkinShowcase::DanceSoon(const Tracked* owner, const Handle<Contestants::Contestant>& avatar) {
    Tween::DelayedCall(owner, 0.1f, [avatar] {
        // The number goes in before the trigger, so that the dance is already chosen when the
        // trigger is read.
        SetInteger(avatar, "RandomDance", Random::Global().Range(0, 3));
        Trigger(avatar, "Dance");
    }).SetUnscaled();
}

void SkinShowcase::SetInteger(const Handle<Contestants::Contestant>& avatar, std::string_view name, int value) {
    if (avatar && avatar->Animator())
        avatar->Animator()->SetInteger(name, value);
}

} // namespace topsix
