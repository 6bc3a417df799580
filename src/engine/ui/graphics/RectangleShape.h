#pragma once

#include "engine/ui/graphics/ShapeGraphic.h"

namespace topsix {

/// A rectangle with rounded corners.
class RectangleShape final : public ShapeGraphic {
public:
    /// Each is cut down to half the shorter side. In an asset also one number for all.
    struct Corners {
        static Corners All(float radius) { return {radius, radius, radius, radius}; }

        float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

        bool ReadShorthand(const Node& node, Reader& reader);
        void Check(const Checker& check) const;
        REFLECT(Corners, void, FIELDS(topLeft, topRight, bottomRight, bottomLeft))
    };
    /// The darker band along the bottom that makes a button look thick. Its colour is laid over the shape's.
    struct Lip {
        float height = 0;
        Color color = Color::Black().WithAlpha(0.3f);

        void Check(const Checker& check) const { check.NotNegative(height); }
        REFLECT(Lip, void, FIELDS(height, color))
    };

    Corners radius;
    Lip lip;

private:
    void SetFigure(ShapePaint& paint) const override;

    REFLECT(RectangleShape, ShapeGraphic, FIELDS(radius, lip))
};

} // namespace topsix
