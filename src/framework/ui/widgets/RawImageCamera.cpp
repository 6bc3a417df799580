/*
 * Ties a camera to a raw image through one render texture that both share, and replaces it when
 * the wanted size changes.
 */
#include "framework/ui/widgets/RawImageCamera.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/RawImage.h"

namespace topsix {

namespace {

constexpr int longestSide = 9998;

} // namespace

void RawImageCamera::SetCamera(Camera* newCamera) {
    camera = newCamera;
    if (!camera)
        return;
    camera->background = Camera::Background::SolidColor;
    UpdateDimensions(true);
}

void RawImageCamera::UpdateDimensions(bool force) {
    if (!camera || !rawImage)
        return;
    const Vec3 scale = rawImage->GetObject()->WorldScale();
    // An image of 200 by 100 at scale 2 and factor 1 wants 400 by 200.
    const Vec2 exact = rawImage->GetRect()->Size() * sizeFactor * (useScale ? std::min(scale.x, scale.y) : 1);
    const Int2 wanted(RoundToInt(exact.x), RoundToInt(exact.y));
    // A refused size keeps the last texture, so an image shrunk to nothing costs no new one.
    if ((wanted == size && !force) || std::min(wanted.x, wanted.y) < 1 || std::max(wanted.x, wanted.y) > longestSide)
        return;
    size = wanted;
    rawImage->texture = camera->targetTexture = std::make_shared<RenderTexture>(size);
}

} // namespace topsix
