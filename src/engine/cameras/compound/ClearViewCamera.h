#pragma once

#include "engine/cameras/compound/CompoundCamera.h"
#include "engine/scene/Layer.h"

namespace topsix {

/// Shows the child of highest priority that has no collider between it and the subject.
class ClearViewCamera : public ChoosingCamera {
public:
    /// Its own colliders hide nothing.
    Handle<SceneObject> subject;
    LayerMask blockingLayers = LayerMask::All();

private:
    VirtualCameraBase* Choose(float seconds, float aspect) const override;

    REFLECT(ClearViewCamera, ChoosingCamera, FIELDS(subject, blockingLayers))
};

} // namespace topsix
