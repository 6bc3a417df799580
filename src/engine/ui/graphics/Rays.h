#pragma once

#include "engine/ui/canvas/Graphic.h"

namespace topsix {

/// The beams behind a prize: they turn about the rectangle's centre and fade toward its edge.
class Rays final : public Graphic {
public:
    Rays() { catchesPointers = false; }

    int count = 12;
    /// Clockwise, in degrees a second.
    float speed = 10;

    void Paint(Painter& painter) override;
    void Check(const Checker& check) const;

    REFLECT(Rays, Graphic, FIELDS(count, speed))
};

} // namespace topsix
