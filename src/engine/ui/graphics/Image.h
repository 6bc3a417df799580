#pragma once

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/Sprite.h"

namespace topsix {

struct QuadPaint;

/// A sprite tinted by `color`. Without a sprite it is a rectangle of that colour.
class Image : public Graphic {
public:
    /// How `fillAmount` uncovers it: from one side, or clockwise from the top.
    enum class Fill { Rightward, Leftward, Upward, Downward, Radial };
    REFLECT_NESTED_ENUM(Fill, Rightward, Leftward, Upward, Downward, Radial)

    Ref<Sprite> sprite;
    /// Fits the sprite into the rectangle, centred, in place of stretching it.
    bool keepAspect = true;
    Fill fill = Fill::Rightward;
    float fillAmount = 1;
    /// Draws the sprite as in a mirror, left for right, as an arrow that points the other way.
    bool mirrored = false;
    /// Follows the sprite's own edge.
    Outline outline;

    void Paint(Painter& painter) override;
    void Check(const Checker& check) const { check.Between(fillAmount, 0, 1); }

private:
    void PaintFilled(Painter& painter, QuadPaint quad, const Rect& area, const Rect& uv) const;

    REFLECT(Image, Graphic, FIELDS(sprite, keepAspect, fill, fillAmount, mirrored, outline))
};

} // namespace topsix
