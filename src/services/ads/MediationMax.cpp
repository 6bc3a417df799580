/*
 * Runs interstitials, rewarded videos and banners straight on the MAX SDK, and keeps the two
 * full-screen formats stocked by reacting to its events. The first load of each full-screen format
 * asks for a bid and starts the SDK load when the bid is answered; later loads go to the SDK at
 * once. Hidden, failed-load and failed-display events lead back into the same load methods, so the
 * cycle sustains itself after the first call. Settings are read anew at each use, and the
 * listeners are registered under this object so that `Destroy` can drop them together.
 */
#include "services/ads/MediationMax.h"

#include "engine/tween/Tween.h"
#include "framework/build/ProjectSettings.h"
#include "platform/Log.h"
#include "services/ads/SdkShow.h"
#include "services/ads/VorlaAdvertisement.h"
#include "services/analytics/VorlaEvent.h"
#include "services/publisher_sdk/LMAnalytics.h"
#include "services/vendors/adjust/AdjustSdk.h"

#include <algorithm>
#include <cmath>

namespace topsix {
namespace {

using Format = MaxSdk::Format;

const ProjectSettingsMax& Units() {
    return ProjectSettings::Instance()->vorlaSdk.max;
}

const ProjectSettingsAps& Slots() {
    return ProjectSettings::Instance()->vorlaSdk.aps;
}

// Keys under which the outcome of a bid is handed to the SDK as a local extra parameter. A request
// ends in one of the two, and the load that follows carries it.
constexpr const char* bidResponse = "amazon_ad_response";
constexpr const char* bidError = "amazon_ad_error";

} // namespace

MediationMax::MediationMax() {
    MaxSdk& sdk = MaxSdk::Get();
    // `PublisherMediationNetwork::Start` initializes the same SDK, so it may be up already.
    if (!sdk.IsInitialized())
        sdk.Initialize(Units().SdkKey(), {});
    Subscribe(Format::Interstitial, "INTER");
    Subscribe(Format::Rewarded, "REWARD");
    // The banner needs only its revenue heard: nothing here reloads it or counts its failures, so
    // it does not go through `Subscribe`.
    sdk.EventsOf(Format::Banner).revenuePaid.Add({this, [this](const std::string& unit, const MaxSdk::AdInfo& info) {
                                                      if (unit == Units().BannerId())
                                                          Revenue("BANNER", unit, info);
                                                  }});
    Initialized();
}

// Two to the power of `retry`, with the exponent capped: 1 gives 2 s, 3 gives 8 s, and both 6 and
// 9 give 64 s.
float MediationMax::BackOff(int retry) {
    return std::pow(2.f, static_cast<float>(std::min(longestBackOffExponent, retry)));
}

// The result is a bundle of references to this object's members, so what `Load` writes through it,
// even as a const argument, stays here for the next call.
MediationMax::Loading MediationMax::Interstitial() {
    return {Format::Interstitial,     interstitialLoadRetry,    apsIsFirstRequestInterstitial,
            apsInterstitialAdRequest, Units().InterstitialId(), Slots().InterstitialId()};
}

MediationMax::Loading MediationMax::Rewarded() {
    return {Format::Rewarded,     rewardedLoadRetry,    apsIsFirstRequestRewarded,
            apsRewardedAdRequest, Units().RewardedId(), Slots().RewardedId()};
}

// Accepts just the two full-screen formats, since whatever is not Rewarded is treated as
// Interstitial. `label` is kept as a bare pointer by the revenue listener, so it has to outlive
// the subscription, as a string literal does.
void MediationMax::Subscribe(Format format, const char* label) {
    MaxSdk::Events& events = MaxSdk::Get().EventsOf(format);
    // Events are grouped by format and not by unit, so each listener first checks that the unit is
    // the one from the settings.
    const auto ours = [this, format](const std::string& unit) {
        return unit == (format == Format::Rewarded ? Units().RewardedId() : Units().InterstitialId());
    };
    const auto reload = [this, format] { format == Format::Rewarded ? LoadRewarded() : LoadInterstitial(); };
    // A successful load ends the row of failures, so the next failure waits 2 s again.
    events.loaded.Add({this, [this, ours, format](const std::string& unit, const MaxSdk::AdInfo&) {
                           if (ours(unit))
                               (format == Format::Rewarded ? rewardedLoadRetry : interstitialLoadRetry) = 0;
                       }});
    events.loadFailed.Add({this, [this, ours, format, reload](const std::string& unit, const MaxSdk::Error&) {
                               if (!ours(unit))
                                   return;
                               int& retry = format == Format::Rewarded ? rewardedLoadRetry : interstitialLoadRetry;
                               // The counter is raised before the delay is computed, so the first
                               // failure waits 2 s and the second 4 s. The delayed call belongs to
                               // this object, which lets `Destroy` cancel it.
                               Tween::DelayedCall(this, BackOff(++retry), reload);
                           }});
    events.hidden.Add({this, [ours, reload](const std::string& unit, const MaxSdk::AdInfo&) {
                           if (ours(unit))
                               reload();
                       }});
    // An ad that could not be displayed is replaced like one that was watched, without back-off.
    events.displayFailed.Add({this, [ours, reload](const std::string& unit, const MaxSdk::Error&) {
                                  if (ours(unit))
                                      reload();
                              }});
    events.revenuePaid.Add({this, [this, ours, label](const std::string& unit, const MaxSdk::AdInfo& info) {
                                if (ours(unit))
                                    Revenue(label, unit, info);
                            }});
}

// Takes the listeners off first and then cancels the pending retries, since both would call back
// into this object. The banner list is included for its revenue listener.
void MediationMax::Destroy() {
    MaxSdk& sdk = MaxSdk::Get();
    for (const Format format : {Format::Interstitial, Format::Rewarded, Format::Banner}) {
        MaxSdk::Events& events = sdk.EventsOf(format);
        // The lists have different argument types, so the element type is spelled out to reach
        // them through their common base.
        for (CallbackList* event : std::initializer_list<CallbackList*>{
                 &events.loaded, &events.loadFailed, &events.hidden, &events.displayFailed, &events.revenuePaid})
            event->RemoveAllOf(this);
    }
    Tween::KillAllOf(this);
    HideBanner();
}

void MediationMax::ShowDebbuger() {
    MaxSdk::Get().ShowMediationDebugger();
}

void MediationMax::Load(const Loading& loading) {
    MaxSdk& sdk = MaxSdk::Get();
    // Reads the flag and clears it in one step: the first call finds true and goes on to the bid,
    // the second finds false and loads directly.
    if (!std::exchange(loading.isFirstRequest, false))
        return sdk.Load(loading.format, loading.unitId);
    // Copied because `loading` is a temporary of the caller and may be gone when the bid is
    // answered.
    const std::string unitId = loading.unitId;
    const Format format = loading.format;
    loading.request = ApsSdk::Get().NewRequest({ApsSdk::Kind::Video, 320, 480, loading.slotId});
    loading.request->onSuccess.Add({this, [unitId, format](const std::string& response) {
                                        MaxSdk::Get().SetLocalExtraParameter(unitId, bidResponse, response);
                                        MaxSdk::Get().Load(format, unitId);
                                    }});
    // A failed bid must load as well. Otherwise no load event would ever come for this format, and
    // neither the retry nor the reload would start.
    loading.request->onFailure.Add({this, [unitId, format](const std::string& error) {
                                        MaxSdk::Get().SetLocalExtraParameter(unitId, bidError, error);
                                        MaxSdk::Get().Load(format, unitId);
                                    }});
    // Sent once both listeners are in place, so that even an immediate answer is heard.
    loading.request->LoadAd();
}

void MediationMax::LoadInterstitial() {
    Load(Interstitial());
}

bool MediationMax::IsInterstitialReady() {
    return MaxSdk::Get().IsReady(Format::Interstitial, Units().InterstitialId());
}

// When nothing is loaded the callback gets false within this call, and no show is attempted.
void MediationMax::ShowInterstitial(const std::string& placement, Callback<bool> callback) {
    if (!IsInterstitialReady())
        return callback.Invoke(false);
    const std::string unit = Units().InterstitialId();
    SdkShow{Format::Interstitial, unit,
            [unit, placement] { MaxSdk::Get().Show(Format::Interstitial, unit, placement); }}
        .Run(std::move(callback));
}

void MediationMax::LoadRewarded() {
    Load(Rewarded());
}

bool MediationMax::IsRewardedReady() {
    return MaxSdk::Get().IsReady(Format::Rewarded, Units().RewardedId());
}

void MediationMax::ShowRewarded(const std::string& placement, Callback<bool> callback) {
    if (!IsRewardedReady())
        return callback.Invoke(false);
    const std::string unit = Units().RewardedId();
    // Unlike the interstitial, this show also passes a handler that sends an analytics event about
    // a video left early.
    SdkShow{Format::Rewarded, unit, [unit, placement] { MaxSdk::Get().Show(Format::Rewarded, unit, placement); },
            [] {
                LMAnalytics::NewDesignEvent("Error", {{"value", "UserQuitBeforeEndingAd"}});
            }}
        .Run(std::move(callback));
}

// Each call asks for a new bid and discards the previous request. Whichever way the bid ends, the
// banner is created then, and not before.
void MediationMax::LoadBanner() {
    if (apsBannerAdRequest)
        apsBannerAdRequest->Dispose();
    apsBannerAdRequest = ApsSdk::Get().NewRequest({ApsSdk::Kind::Display, 320, 50, Slots().BannerId()});
    const auto create = [this](const char* key, const std::string& value) {
        const std::string& unit = Units().BannerId();
        // The bid is stored before the banner is created, so that the banner's first load can use
        // it.
        MaxSdk::Get().SetLocalExtraParameter(unit, key, value);
        apsBannerAdRequest->Dispose();
        // A failure is logged here, so the exception does not travel into the code that raised the
        // bid's answer.
        try {
            MaxSdk::Get().CreateBanner(unit, Color::White());
        } catch (const std::exception& error) {
            Log::Error("Failed to create banner: {}", error.what());
        }
    };
    apsBannerAdRequest->onSuccess.Add({this, [create](const std::string& response) { create(bidResponse, response); }});
    apsBannerAdRequest->onFailure.Add({this, [create](const std::string& error) { create(bidError, error); }});
    apsBannerAdRequest->LoadAd();
}

void MediationMax::ShowBanner() {
    try {
        MaxSdk::Get().ShowBanner(Units().BannerId());
    } catch (const std::exception& error) {
        Log::Error("Failed to show banner: {}", error.what());
    }
}

void MediationMax::HideBanner() {
    MaxSdk::Get().HideBanner(Units().BannerId());
}

float MediationMax::BannerHeight() {
    return SdkBannerHeight();
}

// Reports one paid impression to three receivers. If the facade is gone only its part is skipped;
// both analytics events, which carry the same parameters, and the attribution report still go out.
void MediationMax::Revenue(const char* label, const std::string& unitId, const MaxSdk::AdInfo& info) {
    if (const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance())
        ads->PaidEvent(static_cast<float>(info.revenue));
    for (const char* name : {"ad_impression", "custom_ad_impression"})
        VorlaEvent(name)
            .AddParameter("ad_platform", "AppLovin")
            .AddParameter("ad_source", info.networkName)
            .AddParameter("ad_unit_name", unitId)
            .AddParameter("ad_format", label)
            .AddParameter("value", info.revenue)
            .AddParameter("currency", "USD")
            .Send();
    AdjustSdk::Get().TrackAdRevenue({.source = "applovin_max_sdk",
                                     .revenue = info.revenue,
                                     .currency = "USD",
                                     .network = info.networkName,
                                     .adUnit = unitId,
                                     .placement = info.placement});
}

} // namespace topsix
