/*
 * Keeps a running count of toggles that are on and, after each switch, sets the button and both
 * veils together.
 */
#include "framework/ui/buttons/TogglesCheck.h"

#include "engine/assets/Checker.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

namespace {

constexpr int togglesNeeded = 3;

} // namespace

void TogglesCheck::OnSwitch(bool on) {
    // This counts changes, not states, so each toggle must report real flips only: from 2, one
    // switch on gives 3 and frees the button.
    nbToggleOn += on ? 1 : -1;
    SetUsable(nbToggleOn >= togglesNeeded);
}

void TogglesCheck::Check(const Checker& check) const {
    check.Required(veil);
    check.Required(veilShadow);
}

void TogglesCheck::SetUsable(bool usable) {
    Handle(GetComponent<Button>())->interactable = usable;
    veil->SetActive(!usable);
    veilShadow->SetActive(!usable);
}

} // namespace topsix
