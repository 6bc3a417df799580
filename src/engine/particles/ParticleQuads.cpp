/*
 * Converts a system's particles into quads for both canvas and scene drawing. A builder fixes the
 * scale and the axes once for each call, then sizes and colours each particle, skips those that
 * can't be seen and hands the rest to the method for their shape. Quads hold a centre and two half
 * extents, and cubes add three of them.
 */
#include "engine/particles/ParticleQuads.h"

#include "engine/core/Application.h"
#include "engine/particles/ParticleSprites.h"
#include "engine/particles/ParticleSystem.h"

#include <cmath>

namespace topsix {

namespace {

/// The height of a piece of confetti, as a share of its width.
constexpr float confettiAspect = 0.58f;
/// The brightness of confetti seen edge on, and of a cube's underside.
constexpr float darkest = 0.7f;

// Light 0 gives `darkest` and light 1 the full colour. Alpha is put back, so shading never makes a
// particle more transparent.
Color Shaded(Color color, float light) {
    return (color * Lerp(darkest, 1.f, light)).WithAlpha(color.a);
}

/// About an axis of its own, from a start of its own.
Quat Tumble(const Particle& particle) {
    // The phase picks the heading of the axis and, through up to ten full turns, the starting
    // pose. The fixed z part keeps the axis slanted out of the xy plane.
    const float around = 2 * pi * particle.phase;
    const Vec3 axis{std::cos(around), std::sin(around), 0.45f};
    return AngleAxis(particle.angle, Normalized(axis)) * AngleAxis(particle.phase * 3600, axisForward);
}

/// Turns an upright quad into a particle's figure.
class QuadBuilder {
public:
    // The scale is read from the x axis alone, so the transform should scale evenly. Flat looks
    // take the system's x and z axes in place of the viewer's.
    QuadBuilder(const ParticleLook& look, const ParticleView& view, std::vector<WorldQuad>& quads)
        : look(look), view(view), quads(quads), sprites(PerRun<ParticleSprites>()),
          scale(glm::length(Vec3(view.transform[0]))), right(look.flat ? Normalized(view.transform[0]) : view.right),
          up(look.flat ? Normalized(view.transform[2]) : view.up) {}

    void Add(const Particle& particle) {
        const float half = look.SizeOf(particle) * scale / 2;
        const Color color = look.ColorOf(particle);
        if (half <= 0 || color.a <= 0)
            return;
        // The 1 lets the transform's translation act on the position; the 0 used for a streak's
        // velocity leaves it out.
        const WorldQuad quad{view.transform * Vec4(particle.position, 1), right * half, up * half, color,
                             sprites.UvOf(look.shape, 2 * half * view.pixelsPerUnit)};
        switch (look.shape) {
        case ParticleShape::Streak: return AddStreak(quad, half, view.transform * Vec4(particle.velocity, 0));
        case ParticleShape::Confetti: return AddConfetti(quad, half, Tumble(particle));
        case ParticleShape::Cube: return AddCube(quad, half, Tumble(particle));
        default: return AddTurned(quad, Radians(particle.angle));
        }
    }

private:
    void AddTurned(const WorldQuad& quad, float radians) {
        const float cosine = std::cos(radians), sine = std::sin(radians);
        quads.push_back({quad.center, quad.right * cosine + quad.up * sine, quad.up * cosine - quad.right * sine,
                         quad.color, quad.uv});
    }

    /// Its head is where the particle is.
    void AddStreak(WorldQuad quad, float half, Vec3 velocity) {
        // Half the stretch goes back from the particle. At speed 10 and stretch 0.06 the tail is
        // 0.3; with `half` 0.1 the quad reaches 0.4 either way from a centre 0.3 behind, so its
        // front stays 0.1 ahead. With no movement across the view the quad stays upright.
        const Vec3 tail = ProjectOnPlane(velocity, view.forward) * (look.stretch / 2);
        if (const Vec3 along = Normalized(tail); along != Vec3(0)) {
            quad.center -= tail;
            quad.up = along * half + tail;
            quad.right = glm::cross(along, view.forward) * half;
        }
        quads.push_back(quad);
    }

    void AddConfetti(const WorldQuad& quad, float half, Quat turn) {
        // Both sides look alike, hence the absolute value. It is 0 edge on, and doubling it brings
        // full light as early as 0.5.
        const float facing = std::abs(glm::dot(turn * axisForward, view.forward));
        quads.push_back({quad.center, turn * axisRight * half, turn * axisUp * (half * confettiAspect),
                         Shaded(quad.color, 2 * facing), quad.uv});
    }

    /// Only the three faces that are turned toward the viewer, lit from above.
    void AddCube(const WorldQuad& quad, float half, Quat turn) {
        const Vec3 axes[] = {turn * axisRight, turn * axisUp, turn * axisForward};
        for (int axis = 0; axis < 3; ++axis) {
            // `forward` points away from the viewer, so a face is visible when its normal runs
            // against it. Otherwise the opposite face is taken.
            const Vec3 normal = glm::dot(axes[axis], view.forward) < 0 ? axes[axis] : -axes[axis];
            // A normal straight up gets light 1.15, one toward -x 0.75 and one toward +x 0.35.
            quads.push_back({quad.center + normal * half, axes[(axis + 1) % 3] * half, axes[(axis + 2) % 3] * half,
                             Shaded(quad.color, 0.55f + 0.6f * normal.y - 0.2f * normal.x), quad.uv});
        }
    }

    // The builder only refers to the look, the view and the list, so all three must outlive it.
    const ParticleLook& look;
    const ParticleView& view;
    std::vector<WorldQuad>& quads;
    const ParticleSprites& sprites;
    float scale;
    Vec3 right, up;
};

} // namespace

std::vector<WorldQuad> ParticleQuads(const ParticleSystem& system, const ParticleView& view) {
    std::vector<WorldQuad> quads;
    quads.reserve(system.Particles().size());
    QuadBuilder builder(system.look, view, quads);
    for (const Particle& particle : system.Particles())
        builder.Add(particle);
    return quads;
}

} // namespace topsix
