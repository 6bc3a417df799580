#pragma once

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/graphics/Outline.h"

namespace topsix {

struct ShapePaint;

/// The base of the smooth-edged figures that fill their rectangle. They are drawn from their fields in every frame,
/// so a change needs no further call.
class ShapeGraphic : public Graphic {
public:
    /// Laid over `color`: `top: white alpha 0.25` lightens the top of whatever colour the shape is given.
    struct Gradient {
        Color top = Color::Clear();
        Color bottom = Color::Clear();

        REFLECT(Gradient, void, FIELDS(top, bottom))
    };
    /// A copy of the outlined shape behind it.
    struct Shadow {
        /// Downward.
        float distance = 0;
        Color color = Color::Clear();
        float softness = 0;

        void Check(const Checker& check) const { check.NotNegative(softness); }
        REFLECT(Shadow, void, FIELDS(distance, color, softness))
    };

    Gradient gradient;
    Outline outline;
    Shadow shadow;

    void Paint(Painter& painter) final;

protected:
    /// `overlay` as it looks on top of `color`.
    Color OverColor(Color overlay) const;

private:
    /// Gives the paint its figure. Its rectangle and colours are set.
    virtual void SetFigure(ShapePaint& paint) const = 0;

    REFLECT(ShapeGraphic, Graphic, FIELDS(gradient, outline, shadow))
};

} // namespace topsix
