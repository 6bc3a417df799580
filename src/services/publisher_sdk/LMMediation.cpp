/*
 * Passes the game's requests for advertisements to the network that the mediation manager holds.
 * The public functions choose a format and lean on the helpers: Ready asks the network, Show runs
 * a full-screen advertisement that owes its caller an answer, Overlay and HideOverlay switch those
 * that owe none. Show ties a request to the later events in the manager's callbacks through a
 * PendingShow, which its listeners keep alive. The manager is looked up anew for each call, so
 * without one, or without its network, nothing shows.
 */
#include "services/publisher_sdk/LMMediation.h"

#include "engine/core/Time.h"
#include "services/publisher_sdk/LMMediationManager.h"

#include <memory>

namespace topsix::LMMediation {
namespace {

LMMediationManager* Manager() {
    return LMMediationManager::Instance().Get();
}

bool Ready(LMAdType type, const std::string& unitId = {}) {
    LMMediationManager* manager = Manager();
    return manager && manager->network && manager->network->IsReady(type, unitId);
}

/// The answer to one show, given once, after which its listeners go.
struct PendingShow : Tracked {
    Callback<bool> answer;
    LMAdFormatCallbacks* format = nullptr;
    LMMediationCallbacks* callbacks = nullptr;

    // The listeners go first, so that a later event of the same show finds none: once a reward has
    // answered true, the dismissal that follows can't answer false.
    void Answer(bool value) {
        format->OnDismissed.RemoveAllOf(this);
        format->OnFailedToDisplay.RemoveAllOf(this);
        callbacks->OnRewardReceived.RemoveAllOf(this);
        answer.InvokeOnce(value);
    }
};

void Show(LMAdType type, LMAdFormatCallbacks LMMediationCallbacks::*format, const std::string& unitId,
          const std::string& placement, Callback<bool> answer, bool answerOnReward) {
    LMMediationManager* manager = Manager();
    // Ready is true only with a manager that has a network, so the code below uses both without
    // another check. A refusal answers false before this function returns.
    if (!Ready(type, unitId)) {
        answer.Invoke(false);
        return;
    }
    const auto pending = std::make_shared<PendingShow>();
    pending->answer = std::move(answer);
    pending->callbacks = &manager->mediationCallbacks;
    pending->format = &(manager->mediationCallbacks.*format);
    using AdEvent = LMAdFormatCallbacks::AdEvent;
    // A dismissal answers true for an interstitial (answerOnReward is false) and false for a
    // rewarded video that has not earned its reward by then. The listeners are added before the
    // network shows anything, because an event raised within that call would otherwise be missed.
    pending->format->OnDismissed.Add(
        AdEvent(pending.get(),
                [pending, answerOnReward](const std::string&, const LMAdInfo&) { pending->Answer(!answerOnReward); }));
    pending->format->OnFailedToDisplay.Add(
        {pending.get(), [pending](const std::string&, const std::string&) { pending->Answer(false); }});
    if (answerOnReward)
        pending->callbacks->OnRewardReceived.Add(
            AdEvent(pending.get(), [pending](const std::string&, const LMAdInfo&) { pending->Answer(true); }));
    // Noted at the request, so an interstitial that then fails to display also restarts the count.
    if (type == LMAdType::Interstitial)
        manager->lastInterstitialAt = Time::UnscaledNow();
    manager->network->Show(type, unitId, placement);
}

// Readiness is not asked here and nothing is answered; the network alone decides what an overlay
// that isn't loaded does.
void Overlay(LMAdType type, const std::string& unitId, const std::string& placement) {
    if (LMMediationManager* manager = Manager(); manager && manager->network)
        manager->network->Show(type, unitId, placement);
}

void HideOverlay(LMAdType type) {
    if (LMMediationManager* manager = Manager(); manager && manager->network)
        manager->network->Hide(type);
}

} // namespace

bool IsInterstitialReady() {
    return Ready(LMAdType::Interstitial);
}

bool IsRewardedReady() {
    return Ready(LMAdType::Rewarded);
}

bool IsBannerReady() {
    return Ready(LMAdType::Banner);
}

bool IsMrecReady() {
    return Ready(LMAdType::MREC);
}

bool IsAppOpenReady() {
    return Ready(LMAdType::AppOpen);
}

double TimeSinceLastInterstitial() {
    const LMMediationManager* manager = Manager();
    // Shown at 120 and asked at 150 gives 30. The negative start value of the field marks that no
    // interstitial was requested yet.
    return manager && manager->lastInterstitialAt >= 0 ? Time::UnscaledNow() - manager->lastInterstitialAt : -1;
}

void ShowInterstitial(const std::string& placement, Callback<bool> onDisplayed) {
    ShowInterstitial({}, placement, std::move(onDisplayed));
}

void ShowInterstitial(const std::string& unitId, const std::string& placement, Callback<bool> onDisplayed) {
    Show(LMAdType::Interstitial, &LMMediationCallbacks::Interstitial, unitId, placement, std::move(onDisplayed), false);
}

void ShowRewarded(Callback<bool> onRewarded, const std::string& placement) {
    ShowRewarded({}, std::move(onRewarded), placement);
}

void ShowRewarded(const std::string& unitId, Callback<bool> onRewarded, const std::string& placement) {
    Show(LMAdType::Rewarded, &LMMediationCallbacks::Rewarded, unitId, placement, std::move(onRewarded), true);
}

void ShowBanner(const std::string& placement) {
    Overlay(LMAdType::Banner, {}, placement);
}

void ShowBanner(const std::string& unitId, const std::string& placement) {
    Overlay(LMAdType::Banner, unitId, placement);
}

void HideBanner() {
    HideOverlay(LMAdType::Banner);
}

void ShowAppOpen() {
    LMMediationManager* manager = Manager();
    if (!manager || !Ready(LMAdType::AppOpen))
        return;
    // The first condition that refuses ends the request without any report; with none registered,
    // readiness alone decides.
    for (const std::function<bool()>& condition : manager->appOpenConditions)
        if (!condition())
            return;
    manager->network->Show(LMAdType::AppOpen, {}, {});
}

void ShowMrec(const std::string& placement) {
    Overlay(LMAdType::MREC, {}, placement);
}

void HideMrec() {
    HideOverlay(LMAdType::MREC);
}

void AddAppOpenCondition(std::function<bool()> condition) {
    if (LMMediationManager* manager = Manager())
        manager->appOpenConditions.push_back(std::move(condition));
}

LMMediationCallbacks& Callbacks() {
    return LMMediationManager::Instance()->mediationCallbacks;
}

} // namespace topsix::LMMediation
