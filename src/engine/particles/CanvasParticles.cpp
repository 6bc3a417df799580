/*
 * Draws the live particles of the system on the same object through the canvas painter. Each paint
 * builds the quads anew, keeps no state of its own and draws nothing when there is no system or no
 * particle.
 */
#include "engine/particles/CanvasParticles.h"

#include "engine/core/Application.h"
#include "engine/particles/ParticleQuads.h"
#include "engine/particles/ParticleSprites.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/drawing/Painter.h"

namespace topsix {

void CanvasParticles::Paint(Painter& painter) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty())
        return;
    // Only `canvasScale` enters the transform and the view keeps its default axes, so no turn of
    // the object is applied here.
    const ParticleView view{.transform = Compose(Vec3(0), noRotation, Vec3(system->canvasScale)),
                            .pixelsPerUnit = painter.PixelsPerUnit()};
    const Texture& sheet = PerRun<ParticleSprites>().Sheet();
    for (const WorldQuad& quad : ParticleQuads(*system, view)) {
        const Vec2 center = quad.center, right = quad.right, up = quad.up;
        painter.Quad({.corners = {center - right - up, center + right - up, center + right + up, center - right + up},
                      .color = quad.color * color,
                      .texture = &sheet,
                      .uvs = QuadPaint::CornersOf(quad.uv),
                      .additive = system->look.additive});
    }
}

} // namespace topsix
