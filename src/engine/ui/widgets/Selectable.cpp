/*
 * Passes a click on to `OnClicked` only while the widget and the canvas groups above it allow
 * that.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/ui/canvas/CanvasGroup.h"

namespace topsix {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectOn(GetObject()).interactable;
}

void Selectable::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        OnClicked();
}

} // namespace topsix
