#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/pointers/PointerHandlers.h"

#include <memory>
#include <vector>

namespace topsix {

class Texture;

/// A coat over what lies below it, in its colour, that a finger wipes off where it presses and drags. It keeps a mask
/// of `resolution` texels and tells how much of it is gone, from 0 to 1, after each stroke that cleared any.
class EraseMask : public Graphic, public DragHandler {
public:
    /// Heard with the share cleared so far.
    Callback<float> onProgress;

    /// Wipes a stroke of the brush's width between two points of the object's own space; a point where both are one.
    void Erase(Vec2 from, Vec2 to);
    /// The whole coat again, and nothing cleared.
    void Restore();
    float Cleared() const { return total > 0 ? static_cast<float>(cleared) / static_cast<float>(total) : 0.f; }

    bool Contains(Vec2 localPoint) const override;
    void Paint(Painter& painter) override;

    void Check(const Checker& check) const;

private:
    void OnCreate() override { Restore(); }
    void OnDragPossible(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { stroking = false; }
    void OnDisable() override { stroking = false; }
    /// Stretches a point of the rectangle into texels.
    Vec2 ToTexels(Vec2 localPoint) const;
    /// Hands these rows of the mask, both included, to the texture.
    void Upload(int minY, int maxY);

    Int2 resolution{128, 128};
    /// The brush's radius, in the units of the rectangle.
    float brushRadius = 60;
    /// How far the coat's faint stripes lie apart, in texels; 0 for none.
    int stripes = 12;

    std::shared_ptr<Texture> texture;
    std::vector<std::uint8_t> alphas;
    int cleared = 0, total = 0;
    bool stroking = false;
    Vec2 lastPoint{0};

    REFLECT(EraseMask, Graphic, FIELDS(resolution, brushRadius, stripes, onProgress), METHODS(Restore))
};

} // namespace topsix
