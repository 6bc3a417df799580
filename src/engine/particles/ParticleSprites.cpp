#include "engine/particles/ParticleSprites.h"

#include <cmath>

namespace topsix {

namespace {

constexpr int shapeCount = int(ParticleShape::Cube) + 1;
/// Each shape has a column, with pictures of these sizes from the bottom up. A large one would flicker when small.
constexpr int pictureSizes[] = {96, 48, 24, 12};
constexpr int columnWidth = pictureSizes[0];

struct Shade {
    float alpha;
    float light = 1;
};

/// The distance outside a figure of `points` equal corners whose edge runs from the top to `inner` half way round.
float StarDistance(Vec2 point, int points, float inner) {
    const float sector = pi / points;
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), 2 * sector));
    const Vec2 fromTip = glm::length(point) * Vec2(std::sin(angle), std::cos(angle)) - Vec2(0, 1);
    const Vec2 edge = inner * Vec2(std::sin(sector), std::cos(sector)) - Vec2(0, 1);
    const Vec2 away = fromTip - edge * Clamp01(glm::dot(fromTip, edge) / glm::dot(edge, edge));
    return std::copysign(glm::length(away), edge.x * fromTip.y - edge.y * fromTip.x);
}

/// A shape spans -1 to 1, and its edges fade over one texel.
Shade ShadeAt(ParticleShape shape, Vec2 point, float texel) {
    const auto within = [&](float distance) { return Clamp01(0.5f - distance / texel); };
    const float radius = glm::length(point);
    const float glow = 1 - glm::smoothstep(0.f, 1.f, radius);
    const Vec2 folded = glm::abs(point);
    switch (shape) {
    case ParticleShape::Dot: return {glow * std::sqrt(glow)};
    case ParticleShape::Puff:
        return {within(radius - 1), 1 - 0.14f * glm::smoothstep(0.9f, 1.1f, glm::distance(point, {-0.15f, 0.25f}))};
    case ParticleShape::Sparkle: {
        const float star = within(1.13f - glm::distance(folded, {1.14f, 1.14f})) * within(radius - 1);
        return {star + (1 - star) * 0.45f * glow * glow};
    }
    case ParticleShape::Star: return {within(StarDistance(point / 0.86f, 5, 0.48f) * 0.86f - 0.14f)};
    case ParticleShape::Hexagon: return {within(StarDistance(point / 0.88f, 6, 0.866f) * 0.88f - 0.12f)};
    case ParticleShape::Ring: return {within(std::abs(radius - 0.92f) - 0.08f)};
    case ParticleShape::Streak: return {within(radius - 1) * glm::smoothstep(-1.f, 0.5f, point.y)};
    case ParticleShape::Confetti: return {within(std::max(folded.x, folded.y) - 1)};
    case ParticleShape::Cube: return {1};
    }
    return {0};
}

/// A clear border keeps neighbours apart and gives the edges room to fade.
std::vector<std::uint8_t> Picture(ParticleShape shape, int size) {
    const float texel = 2.f / (size - 2);
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Shade shade = ShadeAt(shape, (Vec2(x, y) - (size - 1) / 2.f) * texel, texel);
            bytes.insert(bytes.end(), 3, shade.alpha * shade.light * 255 + 0.5f);
            bytes.push_back(shade.alpha * 255 + 0.5f);
        }
    }
    return bytes;
}

} // namespace

ParticleSprites::ParticleSprites() : sheet({columnWidth * shapeCount, columnWidth * 2}, Texture::Format::Rgba) {
    for (int shape = 0; shape < shapeCount; ++shape) {
        int bottom = 0;
        for (const int size : pictureSizes) {
            sheet.Write({shape * columnWidth, bottom}, Int2(size), Picture(ParticleShape(shape), size));
            bottom += size;
        }
    }
}

Rect ParticleSprites::UvOf(ParticleShape shape, float pixels) const {
    int level = 0, bottom = 0;
    while (level + 1 < std::ssize(pictureSizes) && pixels < pictureSizes[level] * 0.6f)
        bottom += pictureSizes[level++];
    const Vec2 whole(sheet.Size());
    return {(Vec2(int(shape) * columnWidth, bottom) + 0.5f) / whole, Vec2(pictureSizes[level] - 1) / whole};
}

} // namespace topsix
