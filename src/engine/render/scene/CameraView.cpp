/*
 * Freezes a camera's matrices, axes and clipping planes at construction, so later changes to the
 * camera do not reach it.
 */
#include "engine/render/scene/CameraView.h"

#include "engine/render/scene/Camera.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace topsix {

CameraView::CameraView(const Camera& camera) : pixelSize(camera.PixelSize()), layers(camera.cullingMask) {
    const Mat4 view = camera.ViewMatrix();
    const Mat4 projection = camera.ProjectionMatrix();
    viewProjection = projection * view;
    // The matrix entry is 1 / tan(half the field of view). At 90 degrees and 1000 pixels of
    // height, one unit covers 500 pixels at distance 1.
    focalLength = projection[1][1] * pixelSize.y / 2;

    const Mat4 placement = glm::inverse(view);
    right = placement[0];
    up = placement[1];
    forward = placement[2];
    position = placement[3];

    // GLM stores columns, but the planes are sums and differences of rows.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool CameraView::Sees(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    return !bounds.IsEmpty() && std::ranges::all_of(planes, [&](Vec4 plane) {
        // Tests the box corner that lies farthest along the normal. Only the sign matters, so the
        // planes need no normalizing.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

} // namespace topsix
