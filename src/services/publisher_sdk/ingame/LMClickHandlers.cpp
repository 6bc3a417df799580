/*
 * Turns pointer events on in-game placements into SDK interactions and click reports to the
 * modules. The press handler shares `pressing`, `full` and `progress` between its events: a press
 * sets them, frames advance them, and release, exit or disabling clears them. The menu handler
 * keeps no state between taps and sends each one with a normalised position.
 */
#include "services/publisher_sdk/ingame/LMClickHandlers.h"

#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "services/publisher_sdk/ingame/LMInGameAdModules.h"
#include "services/vendors/ingame_ads/InGameAdSdk.h"

#include <algorithm>

namespace topsix {

void LMAnzuClickablePlacement::OnPointerDown(const PointerEvent&) {
    if (clickDuration <= 0 && !spinnerWaitForButtonUp)
        return Click();
    pressing = true;
    // A zero duration gets this far only when the click waits for the release. Counting as full at
    // once keeps `OnFrame` from dividing by zero.
    full = clickDuration <= 0;
    progress = 0;
}

void LMAnzuClickablePlacement::OnPointerUp(const PointerEvent&) {
    // A release before the hold is full drops the press without a click.
    if (pressing && full && spinnerWaitForButtonUp)
        Click();
    Reset();
}

void LMAnzuClickablePlacement::OnPointerExit(const PointerEvent&) {
    Reset();
}

void LMAnzuClickablePlacement::OnFrame() {
    if (!pressing || full)
        return;
    // With a `clickDuration` of 2, a frame of 0.5 s adds 0.25, so four such frames fill it.
    progress = std::min(progress + Time::Delta() / clickDuration, 1.f);
    if (spinner)
        spinner->fillAmount = progress;
    if (progress < 1)
        return;
    full = true;
    if (!spinnerWaitForButtonUp) {
        Click();
        Reset();
    }
}

void LMAnzuClickablePlacement::OnDisable() {
    Reset();
}

void LMAnzuClickablePlacement::Click() {
    if (const Handle<LMAnzu> module = LMAnzu::Instance())
        module->AdClicked();
    if (placement)
        placement->Sdk().Interact(*placement);
}

void LMAnzuClickablePlacement::Reset() {
    pressing = full = false;
    progress = 0;
    if (spinner)
        spinner->fillAmount = 0;
}

void LMInMenuClickHandler::OnPointerClick(const PointerEvent& event) {
    const RectTransform* rect = GetComponent<RectTransform>();
    const std::optional<Vec2> local = ScreenToLocal(*GetObject(), event.position);
    if (!placement || !rect || !local)
        return;
    const Vec2 size = rect->Size();
    const Vec2 pivot = rect->Pivot();
    // The local point is measured from the pivot with y upwards. In a 200 by 100 rectangle with a
    // central pivot, (50, 25) becomes (0.75, 0.25) from the top left. A side without length gives
    // the middle.
    const Vec2 at{size.x > 0 ? local->x / size.x + pivot.x : 0.5f,
                  size.y > 0 ? 1 - (local->y / size.y + pivot.y) : 0.5f};
    placement->Sdk().Interact(*placement, at);
    if (const Handle<LMAdverty> module = LMAdverty::Instance()) {
        module->AdClicked();
        module->Log("Ad clicked !");
    }
}

} // namespace topsix
