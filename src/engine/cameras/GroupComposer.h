#pragma once

#include "engine/cameras/Composer.h"

namespace topsix {

/// A composer that also zooms, so that the `TargetGroup` it looks at fills a share of the picture. The middle of the
/// group's outline, as the camera sees it, comes to the screen position.
class GroupComposer : public Composer {
public:
    /// Whether the share is of the picture's height, of its width, or of whichever the group fills more.
    enum class Framing { Height, Width, Both };
    REFLECT_NESTED_ENUM(Framing, Height, Width, Both)

    float groupFramingSize = 0.8f;
    Framing framing = Framing::Height;
    float minFieldOfView = 3;
    float maxFieldOfView = 100;

    void Aim(CameraPose& pose, const SceneObject& target, float aspect) const override;

    void Check(const Checker& check) const;

    REFLECT(GroupComposer, Composer, FIELDS(groupFramingSize, framing, minFieldOfView, maxFieldOfView))
};

} // namespace topsix
