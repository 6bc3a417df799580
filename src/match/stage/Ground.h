#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace topsix::Props {

/// The studio floor, with a hatch of two leaves that the lava punishment opens. The angles are rotations in the world,
/// in degrees; the hatch counts as open from the moment it is asked to open.
class Ground : public Component {
public:
    bool IsHatchOpen() const { return isHatchOpen; }

    /// At once for a duration of 0 or less; nothing when it is already open.
    void OpenHatch(float duration = 0);
    /// At once for a duration of 0 or less; nothing when it is already closed.
    void CloseHatch(float duration = 0);

protected:
    void OnDestroy() override;

private:
    void MoveHatch(Vec3 angleA, Vec3 angleB, float duration, Ease ease);

    bool isHatchOpen = false;
    Handle<SceneObject> hatchA;
    Vec3 hatchACloseValue{0};
    Vec3 hatchAOpenValue{0};
    Handle<SceneObject> hatchB;
    Vec3 hatchBCloseValue{0};
    Vec3 hatchBOpenValue{0};
    Sequence sequence;

    REFLECT(Ground, Component,
            FIELDS(isHatchOpen, hatchA, hatchACloseValue, hatchAOpenValue, hatchB, hatchBCloseValue, hatchBOpenValue))
};

} // namespace topsix::Props
