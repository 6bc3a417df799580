#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <optional>

namespace topsix {

class RenderTexture;

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// Draws the scene as seen along its object's z axis, onto the screen under all overlay canvases or into a texture.
/// Screen points are pixels of that target, from its bottom left corner. The conversions need no GL context.
class Camera : public Component {
public:
    enum class Background { Sky, SolidColor };
    REFLECT_NESTED_ENUM(Background, Sky, SolidColor)

    /// The running camera that draws onto the screen, the newest if there are several; null when there is none.
    static Camera* Main();

    /// Vertical, in degrees.
    float fieldOfView = 35;
    float nearClip = 0.5f;
    float farClip = 200;
    LayerMask cullingMask = LayerMask::All();
    Background background = Background::Sky;
    /// In a texture it may be transparent.
    Color backgroundColor = Color::Black();
    /// When set, the camera draws into this, and only in frames in which something shows it.
    std::shared_ptr<RenderTexture> targetTexture;
    /// When set, it stands for the world-to-local matrix of the camera's object: x right, y up, z ahead.
    std::optional<Mat4> viewOverride;
    /// Raised just before this camera draws.
    Callback<> onBeforeRender;

    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// x and y run from 0 to 1 across the picture; z is the distance ahead, negative behind the camera.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 WorldToScreen(Vec3 world) const;
    /// The inverse of `WorldToScreen`.
    Vec3 ScreenToWorld(Vec3 screen) const;
    Ray ScreenToRay(Vec2 screen) const;

    void Check(const Checker& check) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(Camera, Component, FIELDS(fieldOfView, nearClip, farClip, cullingMask, background, backgroundColor))
};

} // namespace topsix
