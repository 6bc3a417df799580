#pragma once

#include "engine/render/mesh/Bounds.h"
#include "engine/scene/Layer.h"

#include <array>

namespace topsix {

class Camera;

/// What a camera sees at one moment, in world space.
struct CameraView {
    explicit CameraView(const Camera& camera);

    float Depth(Vec3 point) const { return glm::dot(point - position, forward); }
    /// False only for a box that is surely out of the picture.
    bool Sees(const Bounds& bounds) const;
    /// How many pixels one unit covers so far ahead.
    float PixelsPerUnit(float depth) const { return focalLength / depth; }

    Mat4 viewProjection;
    Vec3 position, right, up, forward;
    Int2 pixelSize;
    LayerMask layers;

private:
    float focalLength;
    /// Their normals point inward.
    std::array<Vec4, 6> planes;
};

} // namespace topsix
