#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace topsix {

class Camera;
class RawImage;

/// Shows a camera's view in the raw image on its object, through a texture of the image's size.
class RawImageCamera : public Component {
public:
    /// From now on that camera clears to its solid colour and draws into the image. Null only forgets the old one.
    void SetCamera(Camera* camera);
    /// Makes a new texture when the size calls for one, or when forced; never for an empty or a huge size.
    void UpdateDimensions(bool force = false);

private:
    void OnCreate() override { SetCamera(camera); }
    void OnEnable() override { UpdateDimensions(); }
    void OnRectResized() override { UpdateDimensions(); }

    Handle<Camera> camera;
    Handle<RawImage> rawImage;
    /// Whether the image's scale counts, which gives the texture the screen's resolution.
    bool useScale = true;
    float sizeFactor = 1;

    Int2 size{0};

    REFLECT(RawImageCamera, Component, FIELDS(camera, rawImage, useScale, sizeFactor))
};

} // namespace topsix
