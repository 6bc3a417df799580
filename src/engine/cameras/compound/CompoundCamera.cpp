/*
 * On each `Advance` the subclass's `Choose` proposes a child, `Wanted` checks it against the
 * children that are switched on, and the switcher moves to it and supplies the pose from then on.
 */
#include "engine/cameras/compound/CompoundCamera.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace topsix {

std::vector<VirtualCameraBase*> CompoundCamera::Children() const {
    std::vector<VirtualCameraBase*> children;
    for (const SceneObject* child : GetObject()->Children())
        if (auto* camera = child->GetComponent<VirtualCameraBase>();
            camera && camera->IsEnabled() && child->IsActiveSelf())
            children.push_back(camera);
    return children;
}

CameraPose CompoundCamera::OwnPose() const {
    return {GetObject()->Position(), GetObject()->Rotation()};
}

CameraPose ChoosingCamera::Pose(float aspect) const {
    if (switcher.Live())
        return switcher.Pose();
    // Until the first `Advance` the switcher has nothing live, so the wanted child is asked
    // directly.
    const VirtualCameraBase* first = Wanted(aspect);
    return first ? first->Pose(aspect) : OwnPose();
}

void ChoosingCamera::Restart() {
    switcher = {};
    liveFor = 0;
}

void ChoosingCamera::Advance(float deltaTime, float aspect) {
    // The time is added after the choice, so the first choice after a restart sees 0 seconds.
    switcher.Advance(Wanted(aspect), blend, deltaTime, aspect);
    liveFor += deltaTime;
}

VirtualCameraBase* ChoosingCamera::Wanted(float aspect) const {
    const std::vector<VirtualCameraBase*> children = Children();
    // Either candidate may be null or switched off by now. Neither is then among `children`, so
    // the search falls through to the first child.
    for (VirtualCameraBase* candidate : {Choose(liveFor, aspect), switcher.Live()})
        if (std::ranges::count(children, candidate) > 0)
            return candidate;
    return children.empty() ? nullptr : children.front();
}

} // namespace topsix
