/*
 * Plays the part of three in-game advertisement SDKs with unscaled timers instead of a network.
 * Placements that register before Start has finished wait in a list, and later ones are served at
 * once. Serve then takes a placement through loading, showing and ending, updating its content
 * state and raising the matching events.
 */
#include "services/vendors/ingame_ads/LocalInGameAds.h"

#include "engine/core/Application.h"
#include "engine/tween/Tween.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "services/vendors/ingame_ads/InGameAdPlacement.h"

#include <algorithm>

namespace topsix {
namespace {

/// The three stand-ins of the run, one per SDK.
struct Stand {
    LocalInGameAds first{"First"}, second{"Second"}, third{"Third"};
};

} // namespace

InGameAdSdk& InGameAdSdk::First() {
    return PerRun<Stand>().first;
}

InGameAdSdk& InGameAdSdk::Second() {
    return PerRun<Stand>().second;
}

InGameAdSdk& InGameAdSdk::Third() {
    return PerRun<Stand>().third;
}

void LocalInGameAds::Start(const StartOptions& given, Callback<bool> started) {
    options = given;
    camera = given.camera;
    // The callback is not called at all in this case, so a caller sees neither success nor
    // failure.
    if (behaviour.neverStarts)
        return;
    Tween::DelayedCall(this, behaviour.startSeconds, [this, started] {
        running = true;
        started.Invoke(true);
        // Serves the placements that registered before the start, skipping handles that have gone
        // empty.
        for (const Handle<InGameAdPlacement>& placement : std::vector(placements))
            if (placement)
                Serve(*placement);
    }).SetUnscaled();
}

void LocalInGameAds::AddPlacement(InGameAdPlacement& placement) {
    placements.emplace_back(&placement);
    if (running)
        Serve(placement);
}

void LocalInGameAds::RemovePlacement(InGameAdPlacement& placement) {
    // Empty handles are swept out along with the placement.
    std::erase_if(placements,
                  [&placement](const Handle<InGameAdPlacement>& kept) { return !kept || kept.Get() == &placement; });
}

void LocalInGameAds::Interact(InGameAdPlacement& placement, Vec2 at) {
    if (!placement.IsClickable())
        return;
    // The tap is counted and reported before the page opens, and also when no page is set.
    ++interactions;
    lastInteraction = at;
    events.clicked.Invoke(placement.Id());
    if (!behaviour.page.empty())
        App().Host().OpenPage(behaviour.page);
}

void LocalInGameAds::Serve(InGameAdPlacement& placement) {
    const Handle<InGameAdPlacement> served = &placement;
    const int id = placement.Id();
    // With loadSeconds 1, viewSeconds 2 and showSeconds 5, loaded and displayed come at 1, viewed
    // at 3 and completed at 6, since both later delays start when the creative shows. With noFill,
    // failed at 1 is the only event.
    Tween::DelayedCall(&placement, behaviour.loadSeconds, [this, served, id] {
        if (behaviour.noFill)
            return events.failed.Invoke(id);
        // Set before the events are raised, so their listeners find the placement already holding
        // content.
        served->SetContent(true, true);
        if (debugLogs)
            Log::Info("[House in-game ads {}] poster on placement {}", name, id);
        events.loaded.Invoke(id);
        events.displayed.Invoke(id);
        Tween::DelayedCall(served.Get(), behaviour.viewSeconds, [this, id] { events.viewed.Invoke(id); }).SetUnscaled();
        Tween::DelayedCall(served.Get(), behaviour.showSeconds, [this, served, id] {
            served->SetContent(false, false);
            events.completed.Invoke(id);
        }).SetUnscaled();
    }).SetUnscaled();
}

} // namespace topsix
