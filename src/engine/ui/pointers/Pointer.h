#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/pointers/PointerHandlers.h"

#include <vector>

namespace topsix {

class SceneObject;

/// One finger or the mouse: what it is over, presses and drags. It tells their handlers.
class Pointer {
public:
    Pointer(int finger, Vec2 position) : event{finger, position, position} {}

    bool IsDown() const { return down; }
    SceneObject* Over() const { return over; }
    /// Null until the drag has begun.
    SceneObject* Dragged() const { return dragging ? dragTarget.Get() : nullptr; }
    /// Null when it is dragging already.
    SceneObject* DragCandidate() const { return dragging ? nullptr : dragTarget.Get(); }
    void GiveUpDragCandidate() { dragTarget = nullptr; }

    void MoveTo(Vec2 position);
    /// Catches up with what has moved, come or gone under it.
    void Refresh();
    void Press();
    void Release();
    /// Ends the press without a click.
    void Cancel();
    /// Leaves all that it is over.
    void Leave() { SetOver(nullptr); }

private:
    void SetOver(SceneObject* object);
    void Drag();
    void EndDrag();

    PointerEvent event;
    bool down = false;
    bool dragging = false;
    Handle<SceneObject> over;
    /// `over` and its ancestors, as they were when it was entered.
    std::vector<Handle<SceneObject>> entered;
    Handle<SceneObject> pressTarget;
    Handle<SceneObject> dragTarget;
};

} // namespace topsix
