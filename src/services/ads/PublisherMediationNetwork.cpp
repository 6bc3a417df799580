/*
 * Implements the publisher module's network on the MAX SDK. `Start` initializes the SDK and then
 * creates the network, whose constructor subscribes and begins both full-screen loads. From there
 * SDK events are translated into the module's callbacks, and the same listeners load the next ad
 * after a dismissal, a failed display or, with a delay, a failed load. Banners stand apart: they
 * have no listeners here and are created at their first show.
 */
#include "services/ads/PublisherMediationNetwork.h"

#include "engine/tween/Tween.h"
#include "framework/build/ProjectSettings.h"
#include "services/ads/MediationMax.h"
#include "services/publisher_sdk/LMMediationManager.h"

#include <optional>

namespace topsix {
namespace {

using Format = MaxSdk::Format;

// An ad type without a counterpart gives no value, which `IsReady` answers with false and `Show`
// ignores.
std::optional<Format> FormatOf(LMAdType type) {
    switch (type) {
    case LMAdType::Interstitial: return Format::Interstitial;
    case LMAdType::Rewarded: return Format::Rewarded;
    case LMAdType::Banner: return Format::Banner;
    default: return std::nullopt;
    }
}

// The values are matched by position, so their order has to follow the fields of `LMAdInfo`.
LMAdInfo InfoOf(const MaxSdk::AdInfo& info) {
    return {info.adUnitId,   info.adFormat, info.networkName,     info.networkPlacement,
            info.creativeId, info.revenue,  info.revenuePrecision};
}

// Null once the module is gone; every listener checks for that before it reports.
LMMediationCallbacks* Callbacks() {
    const Handle<LMMediationManager> manager = LMMediationManager::Instance();
    return manager ? &manager->mediationCallbacks : nullptr;
}

// Whatever is not Rewarded falls to the interstitial callbacks, so a banner must not be passed.
LMAdFormatCallbacks& OfFormat(LMMediationCallbacks& callbacks, Format format) {
    return format == Format::Rewarded ? callbacks.Rewarded : callbacks.Interstitial;
}

} // namespace

// Subscribes before loading, so that an outcome raised during `Load` already has its listeners.
PublisherMediationNetwork::PublisherMediationNetwork(Units units) : units(std::move(units)) {
    Listen(Format::Interstitial);
    Listen(Format::Rewarded);
    Load(Format::Interstitial);
    Load(Format::Rewarded);
}

// The listeners hold a bare pointer to this network, so they have to leave the SDK's lists before
// it goes. A new event in `Listen` needs its list added here too.
PublisherMediationNetwork::~PublisherMediationNetwork() {
    for (const Format format : {Format::Interstitial, Format::Rewarded}) {
        MaxSdk::Events& events = MaxSdk::Get().EventsOf(format);
        for (CallbackList* event : std::initializer_list<CallbackList*>{
                 &events.loaded, &events.loadFailed, &events.displayed, &events.displayFailed, &events.clicked,
                 &events.hidden, &events.revenuePaid, &events.rewardReceived})
            event->RemoveAllOf(this);
    }
}

void PublisherMediationNetwork::Start() {
    const Handle<LMMediationManager> manager = LMMediationManager::Instance();
    // Does nothing without a module, with a network already given, or after initialization has
    // completed, so repeated calls do not replace a working network.
    if (!manager || manager->network || manager->IsInitializationComplete())
        return;
    manager->StartInitialization();
    const ProjectSettingsMax& settings = ProjectSettings::Instance()->vorlaSdk.max;
    // The settings are fetched again inside the callback, which runs when the SDK is up and does
    // not hold on to the reference above.
    MaxSdk::Get().Initialize(settings.SdkKey(), {manager.Get(), [manager] {
                                                     const ProjectSettingsMax& ids =
                                                         ProjectSettings::Instance()->vorlaSdk.max;
                                                     // Given to the module before completion is reported,
                                                     // so that whoever reacts to the report can already
                                                     // ask for ads.
                                                     manager->network = std::make_unique<PublisherMediationNetwork>(
                                                         Units{ids.InterstitialId(), ids.RewardedId(), ids.BannerId()});
                                                     manager->InitializationComplete(true);
                                                 }});
}

const std::string& PublisherMediationNetwork::UnitOf(Format format) const {
    switch (format) {
    case Format::Interstitial: return units.interstitial;
    case Format::Rewarded: return units.rewarded;
    default: return units.banner;
    }
}

// An empty id means the unit from the settings; another id is used as given. It returns a copy
// because the result can come from either source.
std::string PublisherMediationNetwork::Chosen(Format format, const std::string& unitId) const {
    return unitId.empty() ? UnitOf(format) : unitId;
}

// Subscribes one full-screen format. Events of units other than the configured one are neither
// reported nor answered with a load.
void PublisherMediationNetwork::Listen(Format format) {
    MaxSdk::Events& events = MaxSdk::Get().EventsOf(format);
    const auto ours = [this, format](const std::string& unit) { return unit == UnitOf(format); };
    // Each tells the callbacks of the format, found anew, since the module may be gone before the network.
    const auto tell = [ours, format](auto event) {
        return [ours, format, event](const std::string& unit, const MaxSdk::AdInfo& info) {
            if (LMMediationCallbacks* callbacks = Callbacks(); callbacks && ours(unit))
                (OfFormat(*callbacks, format).*event).Invoke(unit, InfoOf(info));
        };
    };
    events.loaded.Add({this, [this, format, tell](const std::string& unit, const MaxSdk::AdInfo& info) {
                           // `retries` has two elements indexed by the format's value, so
                           // Interstitial and Rewarded must stay 0 and 1 in the enumeration.
                           if (unit == UnitOf(format))
                               retries[static_cast<int>(format)] = 0;
                           tell (&LMAdFormatCallbacks::OnLoaded)(unit, info);
                       }});
    events.displayed.Add({this, tell(&LMAdFormatCallbacks::OnDisplayed)});
    events.clicked.Add({this, tell(&LMAdFormatCallbacks::OnClicked)});
    events.revenuePaid.Add({this, tell(&LMAdFormatCallbacks::OnImpression)});
    // The dismissal is told first and the next load begins after it, so listeners hear the end of
    // one ad before anything about the next.
    events.hidden.Add({this, [this, format, tell](const std::string& unit, const MaxSdk::AdInfo& info) {
                           tell (&LMAdFormatCallbacks::OnDismissed)(unit, info);
                           if (unit == UnitOf(format))
                               Load(format);
                       }});
    // The counterpart of `tell` for events that bring an error; only its message is passed on.
    const auto failed = [ours, format](auto event) {
        return [ours, format, event](const std::string& unit, const MaxSdk::Error& error) {
            if (LMMediationCallbacks* callbacks = Callbacks(); callbacks && ours(unit))
                (OfFormat(*callbacks, format).*event).Invoke(unit, error.message);
        };
    };
    events.loadFailed.Add({this, [this, format, failed](const std::string& unit, const MaxSdk::Error& error) {
                               failed (&LMAdFormatCallbacks::OnFailedToLoad)(unit, error);
                               // Failures in a row wait 2, 4, 8 s and so on up to 64 s, until a
                               // loaded ad sets the count back to 0.
                               if (unit == UnitOf(format))
                                   Tween::DelayedCall(this, MediationMax::BackOff(++retries[static_cast<int>(format)]),
                                                      [this, format] { Load(format); });
                           }});
    events.displayFailed.Add({this, [this, format, failed](const std::string& unit, const MaxSdk::Error& error) {
                                  failed (&LMAdFormatCallbacks::OnFailedToDisplay)(unit, error);
                                  if (unit == UnitOf(format))
                                      Load(format);
                              }});
    // Rewards have a single callback for the whole module instead of one per format, hence the
    // separate listener.
    if (format == Format::Rewarded)
        events.rewardReceived.Add({this, [ours](const std::string& unit, const MaxSdk::AdInfo& info) {
                                       if (LMMediationCallbacks* callbacks = Callbacks(); callbacks && ours(unit))
                                           callbacks->OnRewardReceived.Invoke(unit, InfoOf(info));
                                   }});
}

void PublisherMediationNetwork::Load(Format format) {
    MaxSdk::Get().Load(format, UnitOf(format));
}

bool PublisherMediationNetwork::IsReady(LMAdType type, const std::string& unitId) const {
    const std::optional<Format> format = FormatOf(type);
    if (!format)
        return false;
    // A banner counts as ready once the first `Show` has created it; before that the answer is
    // false.
    if (*format == Format::Banner)
        return bannerMade;
    return MaxSdk::Get().IsReady(*format, Chosen(*format, unitId));
}

void PublisherMediationNetwork::Show(LMAdType type, const std::string& unitId, const std::string& placement) {
    const std::optional<Format> format = FormatOf(type);
    if (!format)
        return;
    MaxSdk& sdk = MaxSdk::Get();
    if (*format != Format::Banner)
        return sdk.Show(*format, Chosen(*format, unitId), placement);
    // Creates the banner on the first call only, since `std::exchange` returns the old flag while
    // setting it. Later calls just show the existing one, also after `Hide`.
    if (!std::exchange(bannerMade, true))
        sdk.CreateBanner(units.banner, Color::White());
    sdk.ShowBanner(units.banner);
}

// Full-screen ads are not hidden from here, and a banner that was never created is left alone.
void PublisherMediationNetwork::Hide(LMAdType type) {
    if (type == LMAdType::Banner && bannerMade)
        MaxSdk::Get().HideBanner(units.banner);
}

} // namespace topsix
