/*
 * Drives AudioAdSdk as an audio-advertisement module, with one ad unit for each format. Init
 * subscribes to the SDK's events, starts it and creates the units that the settings switch on,
 * while a routine watches for a timeout. OnSdkInitialized passes the player's consent on and
 * completes the initialization. Play requests end in Play, which remembers the format shown so
 * that StopPlayingAd can close it; the events come back as reports of the base class.
 */
#include "services/publisher_sdk/audio/LMOdeeo.h"

#include "engine/core/Time.h"
#include "services/publisher_sdk/LMSettingsKey.h"
#include "services/publisher_sdk/LMUserConsent.h"
#include "services/vendors/adjust/AdjustSdk.h"

#include <fmt/format.h>

namespace topsix {
namespace {

const char* FormatName(AudioAdSdk::Format format) {
    switch (format) {
    case AudioAdSdk::Format::Logo: return "AudioLogoAd";
    case AudioAdSdk::Format::Banner: return "AudioBannerAd";
    case AudioAdSdk::Format::RewardedLogo: return "RewardedAudioLogoAd";
    case AudioAdSdk::Format::RewardedBanner: return "RewardedAudioBannerAd";
    }
    return "";
}

bool Rewarded(AudioAdSdk::Format format) {
    return format == AudioAdSdk::Format::RewardedLogo || format == AudioAdSdk::Format::RewardedBanner;
}

AudioAdSdk& Sdk() {
    return AudioAdSdk::Get();
}

} // namespace

void LMOdeeo::Init(RectTransform* logoSlot, Canvas* logoCanvas) {
    // A running routine means that an earlier call still waits for the SDK, and a second one would
    // subscribe the listeners twice.
    if (IsInitializationComplete() || waiting.IsRunning())
        return;
    slot = logoSlot;
    canvas = logoCanvas;
    StartInitialization();
    // Comes before Initialize, so that no event the SDK sends while it starts is lost.
    Subscribe();
    Sdk().AddCustomAttribute("AdjustID", AdjustSdk::Get().AttributionId());
    Sdk().Initialize(TrimmedKey(LMOdeeoSettings::settings().appKeyForAndroid), {this, &LMOdeeo::OnSdkInitialized});
    // Unscaled time keeps the timeout running while the game's time is slowed or stopped.
    const double started = Time::UnscaledNow();
    double lastPoll = started;
    waiting = Routine::Start(this, [this, started, lastPoll]() mutable {
        const double now = Time::UnscaledNow();
        if (now - lastPoll < pollSeconds)
            return true;
        lastPoll = now;
        // Success is not reported from here: OnSdkInitialized does that, and the routine has only
        // the timeout to report.
        if (Sdk().IsInitialized())
            return false;
        // Checked only at a poll, so the timeout can be noticed up to about one poll interval
        // late.
        if (now - started > timeoutSeconds) {
            InitializationComplete(false);
            return false;
        }
        return true;
    });
    Sdk().SetDebugLogs(true);
    // Has to come before the units below are created, or it would remove them too.
    Sdk().RemoveUnits();
    const LMOdeeoSettings& settings = LMOdeeoSettings::settings();
    // A format that is switched off gets no unit here, but Play still creates one when it is asked
    // for.
    if (settings.useAudioLogoAdFormat)
        CreateUnit(Format::Logo);
    if (settings.useAudioBannerAdFormat)
        CreateUnit(Format::Banner);
    if (settings.useAudioRewardedLogoAdFormat)
        CreateUnit(Format::RewardedLogo);
    if (settings.useAudioRewardedBannerAdFormat)
        CreateUnit(Format::RewardedBanner);
}

void LMOdeeo::OnSdkInitialized(bool success) {
    if (IsInitializationComplete())
        return;
    // The SDK has answered, so the timeout must not report a failure any more.
    waiting.Stop();
    const bool full = LMUserConsent::HasFullConsent();
    // Consent is set before the completion is told, because a listener may ask for an
    // advertisement at once. One answer fills two fields: without full consent, gdprAccepted is
    // false and doNotSell is true.
    Sdk().SetConsent({.gdprAccepted = full,
                      .doNotSell = !full,
                      .childDirected = false,
                      .consentString = LMUserConsent::IsIABCompliant() ? LMUserConsent::ConsentString() : ""});
    InitializationComplete(success);
}

void LMOdeeo::Subscribe() {
    AudioAdSdk::Events& events = Sdk().events;
    events.shown.Add({this, [this](Format format) {
                          Log(fmt::format("Ad Unit FORMAT : {}", FormatName(format)));
                          Rewarded(format) ? RewardedPlayed() : SkippablePlayed();
                      }});
    // Closing completes a skippable advertisement but not a rewarded one, which completes only by
    // the `rewarded` event; closed without it, it gives no RewardedCompleted.
    events.closed.Add({this, [this](Format format) {
                           if (!Rewarded(format))
                               SkippableCompleted();
                           // From here on StopPlayingAd has nothing to close.
                           hasCurrent = false;
                       }});
    events.rewarded.Add({this, [this](Format format) {
                             if (Rewarded(format))
                                 RewardedCompleted();
                         }});
    events.availabilityChanged.Add({this, [this](Format, bool available) {
                                        if (!adReady)
                                            AdLoadCompleted(available);
                                    }});
}

// The slot and the canvas are kept from Init, since Play may create a unit long after it.
void LMOdeeo::CreateUnit(Format format) {
    const LMOdeeoSettings& settings = LMOdeeoSettings::settings();
    Sdk().CreateUnit(format, settings.adUnitProgressBarTint, inLevelReward, slot.Get(), canvas.Get());
}

// The caller's countdown is not used: PlaySkippableAd(false, 10) becomes Play(Format::Banner, 5).
void LMOdeeo::PlaySkippableAd(bool useImage, float) {
    Play(useImage ? Format::Logo : Format::Banner, 5);
}

void LMOdeeo::PlayRewardedAd(bool useImage) {
    Play(useImage ? Format::RewardedLogo : Format::RewardedBanner, 5);
}

void LMOdeeo::Play(Format format, float countdown) {
    if (!Sdk().HasUnit(format))
        CreateUnit(format);
    const LMOdeeoSettings& settings = LMOdeeoSettings::settings();
    Sdk().SetActionButton(format, settings.skippableButtonType, settings.actionButtonDelayShowTime);
    if (Rewarded(format))
        Log("Rewarded offer tracked");
    // Set before Show, so that a `closed` event sent during the call clears the flag and is not
    // overwritten afterwards.
    current = format;
    hasCurrent = true;
    Sdk().Show(format, countdown);
}

// Does nothing before the first Play and after a close, when `current` names no advertisement on
// show.
void LMOdeeo::StopPlayingAd() {
    if (hasCurrent)
        Sdk().Close(current);
}

float LMOdeeo::DeviceVolumeLevel() const {
    return Sdk().DeviceVolumeLevel();
}

// Takes back what Subscribe added, since those listeners hold a raw `this`; an event added there
// needs its removal here.
void LMOdeeo::OnDestroy() {
    AudioAdSdk::Events& events = Sdk().events;
    events.shown.RemoveAllOf(this);
    events.closed.RemoveAllOf(this);
    events.rewarded.RemoveAllOf(this);
    events.availabilityChanged.RemoveAllOf(this);
    LMSingleton::OnDestroy();
}

void LMOdeeo::OnAppPaused() {
    Sdk().OnApplicationPause(true);
}

void LMOdeeo::OnAppResumed() {
    Sdk().OnApplicationPause(false);
}

} // namespace topsix
