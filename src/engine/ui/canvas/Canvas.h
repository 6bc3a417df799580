#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace topsix {

/// Shows the graphics on its object and below it: a parent before its children, siblings in order.
///
/// A root overlay canvas makes its rectangle cover the screen, so that world positions below it are screen pixels.
/// A canvas below another lifts its part of the hierarchy out of that one and sorts it by its own `sortingOrder`.
/// It keeps its place, its root's mode and the canvas groups above it, but the masks above it no longer clip it.
class Canvas final : public Component {
public:
    enum class Mode { Overlay, World };
    REFLECT_NESTED_ENUM(Mode, Overlay, World)

    /// Counts on a root only.
    Mode mode = Mode::Overlay;
    /// Higher lies on top; among equals, whichever comes later in the hierarchy.
    int sortingOrder = 0;

    /// The running canvases, nested ones included, bottom first. Those in the world come before the overlays.
    static std::vector<Canvas*> InDrawingOrder();
    /// The canvas that begins at this very object, or null. A walk down another canvas leaves such an object out.
    static Canvas* On(const SceneObject& object);
    /// The canvas that shows this object: the nearest one here or above, or null.
    static Canvas* Of(const SceneObject& object);

    const Canvas& Root() const;
    bool IsOverlay() const { return Root().mode == Mode::Overlay; }
    /// Pixels to a unit, from the root's `CanvasScaler`; 1 without one, and in the world.
    float ScaleFactor() const;
    /// Done on enabling and in every frame. Does nothing unless this is a root overlay.
    void FitToScreen();

    int ExecutionOrder() const override { return -1000; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(Canvas, Component, FIELDS(mode, sortingOrder))
};

} // namespace topsix
