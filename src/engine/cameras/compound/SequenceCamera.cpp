/*
 * Turns the seconds since going live into the index of a child.
 */
#include "engine/cameras/compound/SequenceCamera.h"

#include "engine/assets/Checker.h"

namespace topsix {

VirtualCameraBase* SequenceCamera::Choose(float seconds, float) const {
    const std::vector<VirtualCameraBase*> children = Children();
    if (children.empty())
        return nullptr;
    // With an interval of 2 and three children, 3 seconds give index 1, and 9 seconds give 4, held
    // to 2.
    return children[std::min(static_cast<std::size_t>(seconds / interval), children.size() - 1)];
}

void SequenceCamera::Check(const Checker& check) const {
    check.Positive(interval);
}

} // namespace topsix
