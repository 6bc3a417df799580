/*
 * Runs a house campaign through a timer and callbacks: Initialize loads the save and starts a
 * delay, after which the campaign counts as loaded. ShowTeaser puts up a teaser whose onOpen leads
 * to Open, and the card made there leads on to Claim and Close. IsActiveAndEnabled gates both
 * teaser and card, and the day that Claim saves turns it false until Today moves on.
 */
#include "services/vendors/campaign/LocalCampaign.h"

#include "engine/assets/Node.h"
#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "services/vendors/campaign/CampaignCard.h"
#include "services/vendors/campaign/LocalCampaignSave.h"

#include <stdexcept>

namespace topsix {
namespace {

constexpr float teaserPopSeconds = 0.3f;

} // namespace

CampaignSdk& CampaignSdk::Get() {
    return PerRun<LocalCampaign>();
}

void LocalCampaign::SetAdvertisingId(const std::string& id, bool limit) {
    advertisingId = id;
    limitAdTracking = limit;
}

void LocalCampaign::RegisterReward(Reward reward) {
    // The key is copied out before the reward is moved from. A second reward of the same type
    // replaces the first.
    const RewardType type = reward.type;
    rewards.insert_or_assign(type, std::move(reward));
}

void LocalCampaign::Initialize(const std::string&, Callbacks given) {
    // Throws before the flag below is set, so a failed start can be tried again.
    if (behaviour.throwOnInitialize)
        throw std::runtime_error("The brand-campaign SDK failed to start");
    if (std::exchange(initialized, true))
        return;
    callbacks = std::move(given);
    save = LocalCampaignSave::CreateAndLoad(LocalCampaignSave::recordName);
    Tween::DelayedCall(this, behaviour.loadSeconds, [this] {
        loaded = true;
        callbacks.requestComplete.Invoke();
    }).SetUnscaled();
}

bool LocalCampaign::IsActiveAndEnabled() const {
    // The save is null until Initialize has run, so the flags must be tested before it is read.
    return initialized && loaded && !behaviour.noCampaign && save->completedDay != Today();
}

CampaignTeaser* LocalCampaign::Teaser() const {
    return teaser && teaser->GetObject()->IsActive() ? teaser.Get() : nullptr;
}

void LocalCampaign::ShowTeaser() {
    if (!IsActiveAndEnabled() || !teaserParent)
        return;
    if (!teaser) {
        // Made once and then reused; subscribing here rather than on each show keeps one tap from
        // calling Open several times.
        teaser = behaviour.teaser.Instantiate(teaserParent->GetObject());
        teaser->onOpen.Add({this, &LocalCampaign::Open});
    }
    SceneObject* object = teaser->GetObject();
    if (auto* rect = object->GetComponent<RectTransform>())
        rect->SetAnchoredPosition({0, 0});
    object->SetActive(true);
    TweenScale(object, 1.f, teaserPopSeconds).From(0).SetEase(Ease::OutBack).SetUnscaled();
}

void LocalCampaign::HideTeaser() {
    if (teaser)
        teaser->GetObject()->SetActive(false);
}

void LocalCampaign::Open() {
    if (shownCard || !IsActiveAndEnabled())
        return;
    CampaignCard* card = nullptr;
    try {
        card = behaviour.card.Instantiate();
    } catch (const DataError& error) {
        // shownCard is still empty here, so a later tap on the teaser tries again.
        Log::Error("The house campaign cannot be shown: {}", error.what());
        return;
    }
    shownCard = card;
    Scenes::Kept().Adopt(*card->GetObject());
    if (Canvas* canvas = card->GetComponent<Canvas>())
        canvas->sortingOrder = sortingOrder;
    card->onClaimed.Add({this, &LocalCampaign::Claim});
    card->onClosed.Add({this, &LocalCampaign::Close});
    callbacks.uiVisible.Invoke(true);
}

void LocalCampaign::Claim() {
    // The day is saved before the reward is looked up, so the campaign is over for today even when
    // there is nothing to pay.
    save->completedDay = Today();
    save->Save();
    const auto reward = rewards.find(behaviour.rewardType);
    if (reward == rewards.end() || !reward->second.pay)
        return Log::Warning("The house campaign has no reward of type {} to pay", int(behaviour.rewardType));
    reward->second.pay(reward->second.amount);
}

void LocalCampaign::Close() {
    if (shownCard)
        shownCard->GetObject()->Destroy();
    shownCard = nullptr;
    // After a claim the campaign is inactive and the teaser goes too; a card closed unclaimed on
    // the same day leaves it up.
    if (!IsActiveAndEnabled())
        HideTeaser();
    callbacks.uiVisible.Invoke(false);
}

long long LocalCampaign::Today() const {
    // Integer division drops the time of day: ticks worth 2.75 days give 2.
    return App().Host().LocalNow() / platform::ticksPerDay;
}

} // namespace topsix
