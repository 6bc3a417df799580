/*
 * Picks a particle's fixed traits at birth, then works out its colour from those traits and its
 * progress through life.
 */
#include "engine/particles/ParticleLook.h"

#include "engine/assets/Checker.h"

namespace topsix {

void ParticleLook::Dress(Particle& particle, Random& random) const {
    particle.color = colors[random.Range(0, int(colors.size()))];
    particle.size = size.Draw(random);
    particle.angle = angle.Draw(random);
    particle.spin = spin.Draw(random);
}

Color ParticleLook::ColorOf(const Particle& particle) const {
    Color color = particle.color;
    if (!colorOverLife.empty()) {
        const std::size_t last = colorOverLife.size() - 1;
        // With three colours and a progress of 0.75, `place` is 1.5: halfway from the second to
        // the third. At the end of life `before` is already the last index, hence the `min` below.
        const float place = Clamp01(particle.Progress()) * last;
        const std::size_t before = place;
        color = color * Lerp(colorOverLife[before], colorOverLife[std::min(before + 1, last)], place - before);
    }
    return color.WithAlpha(Clamp01(color.a * alphaOverLife.Evaluate(particle.Progress())));
}

void ParticleLook::Check(const Checker& check) const {
    check.That(size.min >= 0, size, "0 or more");
    check.NotNegative(stretch);
    check.NotEmpty(colors);
}

} // namespace topsix
