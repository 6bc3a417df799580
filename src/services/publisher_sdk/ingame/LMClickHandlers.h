#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/EllipseShape.h"
#include "engine/ui/pointers/PointerHandlers.h"
#include "services/vendors/ingame_ads/InGameAdPlacement.h"

namespace topsix {

/// Turns a press on a placement of the first in-game SDK into a click. With no `clickDuration` and no wait for the
/// release it clicks at once; otherwise the spinner fills while the finger stays on, and the click comes when it is
/// full, or on the release after that with `spinnerWaitForButtonUp`.
class LMAnzuClickablePlacement : public Component, public PressHandler, public HoverHandler {
public:
    float clickDuration = 0;
    bool spinnerWaitForButtonUp = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    void Click();
    void Reset();

    Handle<InGameAdPlacement> placement;
    Handle<EllipseShape> spinner;
    bool pressing = false;
    bool full = false;
    float progress = 0;

    REFLECT(LMAnzuClickablePlacement, Component, FIELDS(clickDuration, spinnerWaitForButtonUp, placement, spinner))
};

/// On a placement of the second SDK laid out as UI: a tap goes to the SDK with where it landed, from the top left
/// corner of the placement's rectangle.
class LMInMenuClickHandler : public Component, public PressHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

private:
    Handle<InGameAdPlacement> placement;

    REFLECT(LMInMenuClickHandler, Component, FIELDS(placement))
};

} // namespace topsix
