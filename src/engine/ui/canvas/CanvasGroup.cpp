/*
 * Works out what nested groups do to an object: the recursion climbs to the topmost parent, then
 * applies each enabled group on the way down.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/assets/Checker.h"
#include "engine/ui/RunningComponents.h"

namespace topsix {

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject* object) {
    return object ? EffectOn(*object, EffectOn(object->Parent())) : Effect();
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object, Effect onParent) {
    const CanvasGroup* group = FindEnabled<CanvasGroup>(object);
    if (!group)
        return onParent;
    const Effect above = group->ignoreParentGroups ? Effect() : onParent;
    // Alphas of 0.5 and 0.5 give 0.25, and 1.2 counts as 1. A flag that is off above stays off.
    return {above.alpha * Clamp01(group->alpha), above.interactable && group->interactable,
            above.blocksPointers && group->blocksPointers};
}

void CanvasGroup::Check(const Checker& check) const {
    check.Between(alpha, 0, 1);
}

} // namespace topsix
