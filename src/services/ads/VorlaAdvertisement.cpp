/*
 * Carries advertisement requests from the game to the mediation adapter and back. `OnFrame` copies
 * the adapter's readiness into flags and raises an event on a change; `ShowRewardedVideo` relies
 * on those flags, counts the request, blocks input and hands the adapter a one-shot callback that
 * ends in `OnRewardedClosed`. That method lifts the block and stamps the time, which together with
 * touches and app resumes paces the idle interstitial. `Initialize` or `SwitchMediation` must make
 * an adapter first, as `OnFrame` does nothing without one.
 */
#include "services/ads/VorlaAdvertisement.h"

#include "engine/core/Guarded.h"
#include "engine/tween/Tween.h"
#include "framework/build/ProjectSettings.h"
#include "framework/input/VorlaTouch.h"
#include "framework/ui/screens/VorlaUi.h"
#include "services/ads/Mediation.h"
#include "services/ads/VorlaAdvertisementSave.h"
#include "services/analytics/AdjustEventHelper.h"

namespace topsix {
namespace {

const ProjectSettingsVorlaAdvertisement& Pacing() {
    return ProjectSettings::Instance()->vorlaAdvertisement;
}

/// A listener that throws must not keep a request from its answer.
template <class... Args, class... Given>
void Raise(const Callback<Args...>& event, const Given&... given) {
    Guarded([&] { event.Invoke(given...); });
}

} // namespace

// Defined here, where `Mediation` is a complete type: the header only declares it, and
// `unique_ptr` must be able to delete it.
VorlaAdvertisement::VorlaAdvertisement() = default;
VorlaAdvertisement::~VorlaAdvertisement() = default;

long long VorlaAdvertisement::AdsTime() {
    // Integer division drops the fraction, so the pacing compares whole seconds.
    return (App().Host().UtcNow() - platform::unixEpochTicks) / platform::ticksPerSecond;
}

void VorlaAdvertisement::Initialize() {
    mediation = Mediation::CreateMediation(Pacing().mediationType);
    mediation->WhenInitialized({this, [this] {
                                    // Only the first report releases the waiting callbacks;
                                    // `SwitchMediation` clears the flag so that the new adapter's
                                    // report counts again.
                                    if (!std::exchange(isInitialized, true))
                                        whenInitialized.InvokeOnce();
                                    if (Pacing().showBannerWhenInitialized)
                                        Tween::DelayedCall(this, Pacing().showBannerWhenInitializedDelay,
                                                           [this] { ShowBanner(); });
                                }});
}

void VorlaAdvertisement::SwitchMediation(MediationTypes type) {
    if (mediation)
        mediation->Destroy();
    isInitialized = false;
    mediation = Mediation::CreateMediation(type);
    mediation->WhenInitialized({this, [this] {
                                    if (!std::exchange(isInitialized, true))
                                        whenInitialized.InvokeOnce();
                                }});
}

void VorlaAdvertisement::WhenInitialized(const Callback<>& callback) {
    if (isInitialized)
        callback.Invoke();
    else
        whenInitialized.Add(callback);
}

void VorlaAdvertisement::SetNoAds(bool value, bool noRewarded) {
    // Set before the event, so a listener finds both new values in place. A change of `noRewarded`
    // alone raises nothing.
    noAdsNoRewarded = noRewarded;
    if (std::exchange(noAds, value) != value)
        Raise(OnNoAdsChange);
}

VorlaAdvertisementSave& VorlaAdvertisement::GetVorlaAdvertisementSave() {
    if (!vorlaAdvertisementSave)
        vorlaAdvertisementSave = VorlaAdvertisementSave::CreateAndLoad(VorlaAdvertisementSave::recordName);
    return *vorlaAdvertisementSave;
}

void VorlaAdvertisement::ShowRewardedVideo(const std::string& placement, Callback<bool> callback) {
    // Readiness is that of the last `OnFrame`. A refusal here leaves the counter, the events and
    // the input blocker untouched.
    if (!isRewardedReady)
        return callback.Invoke(false);
    VorlaAdvertisementSave& save = GetVorlaAdvertisementSave();
    save.IncrementRewardedWatched(1);
    save.Save();
    Raise(OnRewardedShow, placement);
    VorlaUi::Instance()->Block();
    idleInterstitialLocked = true;

    // The adapter promises one answer; a second one, or one after the facade is gone, is dropped.
    const auto answered = std::make_shared<bool>(false);
    // `answered` is set before the caller runs. If the caller throws while the adapter is still
    // inside `ShowRewarded`, the fallback `false` below is dropped instead of answering twice.
    const Callback<bool> closed(this, [this, placement, callback, answered](bool value) {
        if (!std::exchange(*answered, true))
            OnRewardedClosed(placement, value, callback);
    });
    // With `noAdsNoRewarded` the reward is granted without a video; otherwise a missing adapter
    // answers `false`. Both go through `closed`, so the block taken above is released.
    if (noAdsNoRewarded || !mediation)
        return closed.Invoke(noAdsNoRewarded);
    if (!Guarded([&] { mediation->ShowRewarded(placement, closed); }))
        closed.Invoke(false);
}

// Input is released and the times are stamped before anyone is told, so listeners and the caller
// already find the state of a finished video.
void VorlaAdvertisement::OnRewardedClosed(const std::string& placement, bool value, const Callback<bool>& callback) {
    if (const Handle<VorlaUi> ui = VorlaUi::Existing())
        ui->Unblock(false);
    idleInterstitialLocked = false;
    lastAdsAt = AdsTime();
    idleInterstitialLastInteraction = lastAdsAt;
    seenAdsInRange = true;
    Raise(OnRewardedHide, placement, value);
    callback.Invoke(value);
}

void VorlaAdvertisement::ShowInterstitial(bool, const std::string&, Callback<bool> callback) {
    // Advertisements are removed for every player, so no interstitial is ever put up.
    callback.Invoke(false);
}

void VorlaAdvertisement::ShowBanner() {
    isBannerShouldBeDisplayed = true;
    Raise(OnBannerShouldBeShown);
}

void VorlaAdvertisement::HideBanner() {
    isBannerShouldBeDisplayed = false;
    Raise(OnBannerShouldBeHidden);
}

float VorlaAdvertisement::BannerHeight() const {
    return mediation ? mediation->BannerHeight() : Mediation::StandardBannerHeight();
}

void VorlaAdvertisement::EnableIdleInterstitial(const std::string& placement) {
    idleInterstitialEnabled = true;
    idleInterstitialPlacement = placement;
    ResetIdleInterstitialTimer();
}

void VorlaAdvertisement::ResetIdleInterstitialTimer() {
    idleInterstitialLastInteraction = AdsTime();
}

void VorlaAdvertisement::PaidEvent(float value) {
    VorlaAdvertisementSave& save = GetVorlaAdvertisementSave();
    save.IncrementLtv(value);
    save.Save();
    if (const Handle<AdjustEventHelper> helper = AdjustEventHelper::Instance())
        helper->CheckLtv(save.Ltv());
}

void VorlaAdvertisement::ShowMediationDebugger() {
    if (mediation)
        mediation->ShowDebbuger();
}

void VorlaAdvertisement::OnFirstFrame() {
    GetVorlaAdvertisementSave();
    // A finger on the screen counts as play, which puts off the idle interstitial. The touch manager is made here
    // when nothing has asked for it yet.
    VorlaTouch::Instance()->onHeld.Add({this, &VorlaAdvertisement::OnHeld});
}

void VorlaAdvertisement::OnFrame() {
    if (!mediation || !mediation->IsInitialized())
        return;
    if (noAds && isBannerDisplayed) {
        mediation->HideBanner();
        isBannerDisplayed = false;
        Raise(OnBannerHidden);
    }
    bIsInterstitialReady = mediation->IsInterstitialReady();
    // The field changes before the event goes out, so a listener that asks `IsInterstitialReady`
    // gets the new value.
    if (std::exchange(isInterstitialReady, bIsInterstitialReady) != bIsInterstitialReady)
        Raise(bIsInterstitialReady ? OnInterstitialReady : OnInterstitialNotReady);
    bIsRewardedReady = mediation->IsRewardedReady();
    if (std::exchange(isRewardedReady, bIsRewardedReady) != bIsRewardedReady)
        Raise(bIsRewardedReady ? OnRewardedReady : OnRewardedNotReady);
    CheckIdleInterstitial();
}

void VorlaAdvertisement::CheckIdleInterstitial() {
    const long long now = AdsTime();
    // Both waits must have passed. With `idleInterstitialEvery` at 60 and `showInterstitialEvery`
    // at 90, a touch 70 seconds ago and a video 80 seconds ago still hold it back, since 80 < 90.
    if (!idleInterstitialEnabled || idleInterstitialLocked || !isInterstitialReady ||
        static_cast<double>(now - idleInterstitialLastInteraction) < Pacing().idleInterstitialEvery ||
        now - lastAdsAt < Pacing().showInterstitialEvery)
        return;
    ShowInterstitial(true, idleInterstitialPlacement, {});
    // Restarted whatever the answer, otherwise the next frame would ask again.
    idleInterstitialLastInteraction = now;
}

void VorlaAdvertisement::OnAppResumed() {
    ResetIdleInterstitialTimer();
}

void VorlaAdvertisement::OnDestroy() {
    // `Existing` avoids making a touch manager during teardown. The pair must equal the one added
    // in `OnFirstFrame` to be found.
    if (const Handle<VorlaTouch> touch = VorlaTouch::Existing())
        touch->onHeld.Remove({this, &VorlaAdvertisement::OnHeld});
}

} // namespace topsix
