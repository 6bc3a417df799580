#pragma once

#include "engine/core/Curve.h"
#include "engine/particles/Particle.h"
#include "engine/particles/RandomSpan.h"

#include <vector>

namespace topsix {

/// `Dot` is a soft glow and `Puff` a shaded ball. `Confetti` and `Cube` tumble, and a `Streak` lies along its flight.
enum class ParticleShape { Dot, Puff, Sparkle, Star, Hexagon, Ring, Streak, Confetti, Cube };
REFLECT_ENUM(ParticleShape, Dot, Puff, Sparkle, Star, Hexagon, Ring, Streak, Confetti, Cube)

/// How particles look.
struct ParticleLook {
    ParticleShape shape = ParticleShape::Dot;
    /// Adds light in place of covering what lies behind.
    bool additive = false;
    /// Lies in the system's xz plane, as a ripple does, in place of facing the viewer.
    bool flat = false;
    RandomSpan size{0.2f, 0.2f};
    /// In degrees at birth, and in degrees a second.
    RandomSpan angle, spin;
    /// A streak is longer than wide by the way that it covers in so many seconds.
    float stretch = 0.06f;
    /// Each particle takes one of these.
    std::vector<Color> colors{Color::White()};
    /// These multiply size and colour. The colours are spread evenly over the life.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);
    std::vector<Color> colorOverLife;

    /// Gives a new particle its colour, size, angle and spin.
    void Dress(Particle& particle, Random& random) const;
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const { return particle.size * sizeOverLife.Evaluate(particle.Progress()); }

    void Check(const Checker& check) const;
    REFLECT(ParticleLook, void,
            FIELDS(shape, additive, flat, size, angle, spin, stretch, colors, sizeOverLife, alphaOverLife,
                   colorOverLife))
};

} // namespace topsix
