/*
 * Imitates an ad-mediation SDK with timers and a card of the game's own. Each format and unit id
 * has a state that goes from idle through loading to ready, which Show turns into showing and
 * Finish back into idle. Results reach the caller through the events of the format, some of them
 * from inside the call itself. One full-screen card can be up at a time, held in `shownCard`;
 * banners skip loading and are ready once created.
 */
#include "services/vendors/max/LocalMax.h"

#include "engine/assets/Node.h"
#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/device/Device.h"
#include "platform/Log.h"
#include "services/vendors/max/HouseAdCard.h"

#include <stdexcept>

namespace topsix {
namespace {

const char* FormatName(MaxSdk::Format format) {
    switch (format) {
    case MaxSdk::Format::Interstitial: return "INTER";
    case MaxSdk::Format::Rewarded: return "REWARDED";
    case MaxSdk::Format::Banner: return "BANNER";
    }
    return "";
}

} // namespace

MaxSdk& MaxSdk::Get() {
    return PerRun<LocalMax>();
}

void LocalMax::Initialize(const std::string& key, Callback<> callback) {
    sdkKey = key;
    // Set before the callback, which may thus go on to show or to create a banner at once.
    initialized = true;
    callback.Invoke();
}

void LocalMax::Load(Format format, const std::string& unitId) {
    Unit& unit = units[{format, unitId}];
    // A first request creates the unit as idle. One that is loading, ready or showing is left
    // alone and raises no event, so a caller must not wait for a second `loaded`.
    if (unit.state != State::Idle)
        return;
    unit.state = State::Loading;
    ++loads;
    if (verbose)
        Log::Info("[House ads] loading {} unit \"{}\"", FormatName(format), unitId);
    Tween::DelayedCall(this, behaviour.loadSeconds, [this, format, unitId] {
        Unit& loading = units[{format, unitId}];
        Events& formatEvents = EventsOf(format);
        // Both are read when the delay ends, not when the load was asked for: a load begun before
        // Initialize succeeds if that has happened by then, and a change of `noFill` affects loads
        // already under way.
        if (!initialized || behaviour.noFill) {
            // Idle before the event, so that a listener can ask for the next load from within it;
            // while still loading, that request would be ignored.
            loading.state = State::Idle;
            return formatEvents.loadFailed.Invoke(unitId, {noFillCode, initialized ? "No fill" : "Not initialized"});
        }
        loading.state = State::Ready;
        formatEvents.loaded.Invoke(unitId, InfoOf(format, unitId, {}));
    });
}

bool LocalMax::IsReady(Format format, const std::string& unitId) const {
    // Looked up without adding, so asking about an unknown unit leaves no entry behind.
    const auto unit = units.find({format, unitId});
    return unit != units.end() && unit->second.state == State::Ready;
}

void LocalMax::Show(Format format, const std::string& unitId, const std::string& placement) {
    if (!initialized)
        throw std::logic_error("The ad-mediation SDK shows nothing before it is initialized");
    // Thrown before the unit is touched, so a ready one stays ready for another try.
    if (behaviour.throwOnShow)
        throw std::runtime_error("The ad-mediation SDK failed to show");
    if (verbose)
        Log::Info("[House ads] showing {} unit \"{}\" at \"{}\"", FormatName(format), unitId, placement);
    Events& formatEvents = EventsOf(format);
    // Refused also while another card is up. A ready unit then keeps its advertisement, as its
    // state has not been changed yet.
    if (!IsReady(format, unitId) || shownCard)
        return formatEvents.displayFailed.Invoke(unitId, {notReadyCode, "Ad not ready"});
    Unit& unit = units[{format, unitId}];
    // Used up from here on, even if no card appears: after `displayFailed` the unit needs a new
    // Load.
    unit.state = State::Idle;
    HouseAdCard* card = nullptr;
    if (!behaviour.failShows) {
        try {
            card = behaviour.card.Instantiate();
        } catch (const DataError& error) {
            Log::Error("The house card cannot be shown: {}", error.what());
        }
    }
    // Reached both through `failShows` and through a card that could not be made, so callers see
    // one kind of failure.
    if (!card)
        return formatEvents.displayFailed.Invoke(unitId, {cannotShowCode, "The video cannot be played"});

    unit.state = State::Showing;
    shownCard = card;
    Scenes::Kept().Adopt(*card->GetObject());
    if (Canvas* canvas = card->GetComponent<Canvas>())
        canvas->sortingOrder = behaviour.sortingOrder;
    const AdInfo info = InfoOf(format, unitId, placement);
    const bool rewarded = format == Format::Rewarded;
    card->Play(rewarded);
    // Interstitials get no listener here, though their card counts down as well and raises its own
    // event.
    if (rewarded)
        card->onRewarded.Add(
            {this, [this, format, unitId, info] { EventsOf(format).rewardReceived.Invoke(unitId, info); }});
    // The callbacks hold copies of the id and the info, since the arguments of Show may be gone
    // when the viewer closes the card. Every event of this show so carries the same placement.
    card->onClosed.Add({this, [this, format, unitId, info] { Finish(format, unitId, info); }});
    formatEvents.displayed.Invoke(unitId, info);
    formatEvents.revenuePaid.Invoke(unitId, info);
}

void LocalMax::Finish(Format format, const std::string& unitId, const AdInfo& info) {
    if (shownCard)
        shownCard->GetObject()->Destroy();
    // State and card are cleared before `hidden` is raised, so a listener can load the same unit
    // again or show another ready one straight away.
    shownCard = nullptr;
    units[{format, unitId}].state = State::Idle;
    EventsOf(format).hidden.Invoke(unitId, info);
}

void LocalMax::SetLocalExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) {
    extras[unitId][key] = value;
}

void LocalMax::CreateBanner(const std::string& unitId, Color) {
    if (!initialized)
        throw std::logic_error("The ad-mediation SDK makes no banner before it is initialized");
    units[{Format::Banner, unitId}].state = State::Ready;
    EventsOf(Format::Banner).loaded.Invoke(unitId, InfoOf(Format::Banner, unitId, {}));
}

void LocalMax::ShowBanner(const std::string& unitId) {
    Unit& unit = units[{Format::Banner, unitId}];
    // The exchange runs just for a ready banner, so showing one too early does not mark it as
    // shown. Repeated calls raise nothing until HideBanner resets the flag; the next show then
    // pays again.
    if (unit.state != State::Ready || std::exchange(unit.bannerShown, true))
        return;
    const AdInfo info = InfoOf(Format::Banner, unitId, {});
    EventsOf(Format::Banner).displayed.Invoke(unitId, info);
    EventsOf(Format::Banner).revenuePaid.Invoke(unitId, info);
}

void LocalMax::HideBanner(const std::string& unitId) {
    units[{Format::Banner, unitId}].bannerShown = false;
}

float LocalMax::ScreenDensity() const {
    const Handle<Device> device = Device::Instance();
    // Relative to the fallback: a screen of twice `fallbackDpi` gives 2, and without a device the
    // answer is 1.
    return device ? device->ResolutionDpi() / Device::fallbackDpi : 1;
}

bool LocalMax::IsTablet() const {
    const Handle<Device> device = Device::Instance();
    return device && device->IsTablet();
}

void LocalMax::ShowMediationDebugger() {
    // In the order of State, whose values index this array; a new state needs its name at the same
    // position.
    static constexpr const char* states[] = {"idle", "loading", "ready", "showing"};
    Log::Info("[House ads] initialized: {}, loads: {}", initialized, loads);
    for (const auto& [key, unit] : units)
        Log::Info("[House ads] {} unit \"{}\": {}", FormatName(key.first), key.second,
                  states[static_cast<int>(unit.state)]);
}

LocalMax::AdInfo LocalMax::InfoOf(Format format, const std::string& unitId, const std::string& placement) const {
    // The check for the unit comes first because `at` throws on an unknown id.
    const bool bid = extras.contains(unitId) && extras.at(unitId).contains("amazon_ad_response");
    return {.adUnitId = unitId,
            .adFormat = FormatName(format),
            .networkName = networkName,
            .networkPlacement = bid ? "bid" : "house",
            .placement = placement,
            .creativeId = "house-card",
            .revenue = behaviour.revenue,
            .revenuePrecision = "exact"};
}

} // namespace topsix
