#pragma once

#include "engine/ui/canvas/Graphic.h"

namespace topsix {

/// Draws the `ParticleSystem` of a rectangle around its pivot, seen straight on. The system adds it.
class CanvasParticles final : public Graphic {
public:
    CanvasParticles() { catchesPointers = false; }

    void Paint(Painter& painter) override;

    REFLECT(CanvasParticles, Graphic)
};

} // namespace topsix
