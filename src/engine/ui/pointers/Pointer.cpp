#include "engine/ui/pointers/Pointer.h"

#include "engine/core/Guarded.h"
#include "engine/ui/RunningComponents.h"
#include "engine/ui/pointers/HitTest.h"
#include "engine/ui/pointers/Pointers.h"
#include "engine/ui/widgets/Selectable.h"

#include <algorithm>

namespace topsix {
namespace {

template <class Handler>
void Send(SceneObject* object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (object)
        ForEachRunning<Handler>(*object, [&](Handler& handler) { Guarded([&] { (handler.*hook)(event); }); });
}

bool Holds(const std::vector<Handle<SceneObject>>& objects, const SceneObject* object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

} // namespace

void Pointer::MoveTo(Vec2 position) {
    const bool moved = position != event.position;
    event.delta = position - event.position;
    event.position = position;
    Refresh();
    if (moved && dragTarget)
        Drag();
}

void Pointer::Refresh() {
    // What was switched off has let go, and may come back as something else from a pool.
    for (Handle<SceneObject>* target : {&pressTarget, &dragTarget})
        if (*target && !(*target)->IsActive())
            *target = nullptr;
    SetOver(HitTest(event.position));
}

void Pointer::Press() {
    down = true;
    event.pressPosition = event.position;
    event.delta = Vec2(0);
    pressTarget = NearestWithRunning<PressHandler>(over);
    dragTarget = NearestWithRunning<DragHandler>(over);

    const Selectable* widget = pressTarget ? pressTarget->GetComponent<Selectable>() : nullptr;
    Pointers::Select(widget && widget->IsInteractable() ? pressTarget.Get() : nullptr);
    Send(pressTarget, &PressHandler::OnPointerDown, event);
    Send(dragTarget, &DragHandler::OnDragPossible, event);
}

void Pointer::Release() {
    down = false;
    SceneObject* pressed = std::exchange(pressTarget, nullptr);
    const bool clicked = pressed && NearestWithRunning<PressHandler>(over) == pressed;
    Send(pressed, &PressHandler::OnPointerUp, event);
    if (clicked && !pressed->IsDoomed())
        Send(pressed, &PressHandler::OnPointerClick, event);
    EndDrag();
}

void Pointer::Cancel() {
    down = false;
    Send(std::exchange(pressTarget, nullptr), &PressHandler::OnPointerCancel, event);
    EndDrag();
}

void Pointer::SetOver(SceneObject* object) {
    over = object;
    std::vector<Handle<SceneObject>> chain;
    for (; object; object = object->Parent())
        chain.emplace_back(object);

    const std::vector<Handle<SceneObject>> before = std::exchange(entered, chain);
    for (SceneObject* left : before)
        if (!Holds(chain, left))
            Send(left, &HoverHandler::OnPointerExit, event);
    for (SceneObject* reached : chain)
        if (!Holds(before, reached))
            Send(reached, &HoverHandler::OnPointerEnter, event);
}

void Pointer::Drag() {
    if (!dragging) {
        if (glm::distance(event.position, event.pressPosition) < Pointers::DragThreshold())
            return;
        dragging = true;
        if (pressTarget != dragTarget)
            Send(std::exchange(pressTarget, nullptr), &PressHandler::OnPointerCancel, event);
        Send(dragTarget, &DragHandler::OnBeginDrag, event);
    }
    Send(dragTarget, &DragHandler::OnDrag, event);
}

void Pointer::EndDrag() {
    SceneObject* dragged = Dragged();
    dragging = false;
    dragTarget = nullptr;
    Send(dragged, &DragHandler::OnEndDrag, event);
}

} // namespace topsix
