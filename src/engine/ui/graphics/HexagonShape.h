#pragma once

#include "engine/ui/graphics/ShapeGraphic.h"

namespace topsix {

/// The largest regular hexagon that fits, with its points to the left and right.
class HexagonShape final : public ShapeGraphic {
public:
    /// Of the corners.
    float radius = 0;

    void Check(const Checker& check) const { check.NotNegative(radius); }

private:
    void SetFigure(ShapePaint& paint) const override;

    REFLECT(HexagonShape, ShapeGraphic, FIELDS(radius))
};

} // namespace topsix
