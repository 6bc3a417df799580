#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointers/PointerHandlers.h"

namespace topsix {

/// The base of widgets. It takes the presses on the graphics of its object and below it, even while it ignores
/// them, and becomes the selected object when it is pressed.
class Selectable : public Component, public PressHandler {
public:
    bool interactable = true;

    /// Whether it reacts: it is `interactable`, and so are the canvas groups above it.
    bool IsInteractable() const;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// A click while it is interactable.
    virtual void OnClicked() {}

    REFLECT(Selectable, Component, FIELDS(interactable))
};

} // namespace topsix
