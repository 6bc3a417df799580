/*
 * Makes a screen's body opaque again, whatever alpha was left on it.
 */
#include "framework/ui/transitions/Transition.h"

#include "framework/ui/screens/Ui.h"

namespace topsix {

void TransitionBase::ResetUI(UiBase& ui) {
    ui.GetBody()->canvasGroup->alpha = 1;
}

} // namespace topsix
