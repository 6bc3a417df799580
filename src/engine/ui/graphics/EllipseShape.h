#pragma once

#include "engine/ui/graphics/ShapeGraphic.h"

namespace topsix {

/// An ellipse, or with a `thickness` a round ring.
class EllipseShape final : public ShapeGraphic {
public:
    float thickness = 0;
    /// How much of the ring there is, clockwise from the top. Its ends are round.
    float fillAmount = 1;

    void Check(const Checker& check) const;

private:
    void SetFigure(ShapePaint& paint) const override;

    REFLECT(EllipseShape, ShapeGraphic, FIELDS(thickness, fillAmount))
};

} // namespace topsix
