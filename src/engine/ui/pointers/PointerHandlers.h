#pragma once

#include "engine/core/Math.h"

/// What a component derives from, beside `Component`, to hear of fingers and the mouse. Only running components hear,
/// so one that keeps track of a press also lets go in `OnDisable`. A handler may destroy or switch off anything.
namespace topsix {

/// Positions are screen pixels; `ScreenToLocal` turns them into an object's own.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The latest move. There may be several in a frame.
    Vec2 delta{0};
};

/// A press goes to the nearest object with such a handler, from the graphic that was hit upward.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the finger is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger is still on the object.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Ends the press when the game is paused, the system takes the finger or another object starts to be dragged.
    virtual void OnPointerCancel(const PointerEvent& event) { OnPointerUp(event); }

protected:
    ~PressHandler() = default;
};

/// Hears when a finger, or the mouse even without a button held, comes onto a graphic on its object or below it.
/// A lifted finger leaves after its `OnPointerUp`.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

/// A drag goes to the nearest object with such a handler, from the graphic that was pressed upward. One finger drags
/// an object at a time.
class DragHandler {
public:
    /// A finger came down that may go on to drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// The finger has passed the threshold. `OnDrag` follows at once.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// Also when the finger is cancelled.
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

} // namespace topsix
