/*
 * Wipes a coat off a texture as a pointer moves. Pointer events become local points, and Erase
 * draws a round-ended stroke between them in a byte mask, where a texel is either whole or gone.
 * Upload turns the changed rows into pixels, and listeners then hear the cleared share. The mask
 * is what counts; the texture is a copy that Paint draws, so a change to the mask has to be
 * followed by an upload.
 */
#include "framework/ui/widgets/EraseMask.h"

#include "engine/assets/Checker.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/drawing/Painter.h"

#include <algorithm>
#include <cmath>

namespace topsix {

namespace {

constexpr std::uint8_t coat = 255, gone = 0;

/// The square of the distance from a point to a segment.
float DistanceSquared(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = along.x * along.x + along.y * along.y;
    // A press passes the same point twice, so the length can be 0; t then stays 0 and the distance
    // is that to the point.
    const float t =
        length > 0 ? std::clamp(((point - from).x * along.x + (point - from).y * along.y) / length, 0.f, 1.f) : 0.f;
    const Vec2 off = point - (from + along * t);
    return off.x * off.x + off.y * off.y;
}

} // namespace

void EraseMask::Check(const Checker& check) const {
    check.That(resolution.x > 0 && resolution.y > 0 && resolution.x <= 1024 && resolution.y <= 1024, resolution,
               "from 1 to 1024 texels each way");
    check.Positive(brushRadius);
    check.NotNegative(stripes);
}

void EraseMask::Restore() {
    total = resolution.x * resolution.y;
    cleared = 0;
    // Ends a stroke under way, so the next drag event starts afresh where it is, not with a line
    // from the old point.
    stroking = false;
    alphas.assign(static_cast<std::size_t>(total), coat);
    if (!texture || texture->Size() != resolution)
        texture = std::make_shared<Texture>(resolution, Texture::Format::Rgba);
    Upload(0, resolution.y - 1);
}

void EraseMask::Upload(int minY, int maxY) {
    const int rows = maxY - minY + 1;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rows) * resolution.x * 4);
    for (int y = minY; y <= maxY; ++y)
        for (int x = 0; x < resolution.x; ++x) {
            // The stripes run diagonally. With 12, texels whose x + y is 0 to 11 are light, 12 to
            // 23 darker, and so on; the first test also keeps 0 from dividing.
            const bool light = stripes <= 0 || ((x + y) / stripes) % 2 == 0;
            const bool kept = alphas[static_cast<std::size_t>(y) * resolution.x + x] == coat;
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y - minY) * resolution.x + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = kept ? (light ? 255 : 226) : 0;
            pixel[3] = kept ? coat : gone;
        }
    texture->Write({0, minY}, {resolution.x, rows}, pixels);
}

Vec2 EraseMask::ToTexels(Vec2 localPoint) const {
    const Rect rect = GetRect()->LocalRect();
    if (rect.size.x <= 0 || rect.size.y <= 0)
        return Vec2{-1e6f};
    return (localPoint - rect.min) / rect.size *
           Vec2{static_cast<float>(resolution.x), static_cast<float>(resolution.y)};
}

void EraseMask::Erase(Vec2 from, Vec2 to) {
    if (alphas.empty())
        Restore();
    const Rect rect = GetRect()->LocalRect();
    if (rect.size.x <= 0 || rect.size.y <= 0)
        return;
    const Vec2 a = ToTexels(from), b = ToTexels(to);
    // The brush is round on the screen, so it is an ellipse in texels when the rectangle is not square.
    const Vec2 radius =
        Vec2{brushRadius} / rect.size * Vec2{static_cast<float>(resolution.x), static_cast<float>(resolution.y)};
    // Squeezes y so that the ellipse becomes a circle of radius.x. A rectangle of 256 by 128 units
    // with 128 by 128 texels and a brush of 60 gives a radius of 30 by 60 and a stretch of 0.5, so
    // 60 rows away counts as 30.
    const Vec2 stretch{1, radius.x / radius.y};
    const int minX = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - radius.x)));
    const int maxX = std::min(resolution.x - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + radius.x)));
    const int minY = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - radius.y)));
    const int maxY = std::min(resolution.y - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + radius.y)));
    // A stroke wholly beside the mask leaves an empty range after the clamping.
    if (minX > maxX || minY > maxY)
        return;
    const float reach = radius.x * radius.x;
    int newly = 0;
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            std::uint8_t& alpha = alphas[static_cast<std::size_t>(y) * resolution.x + x];
            const Vec2 centre = Vec2{x + 0.5f, y + 0.5f} * stretch;
            // Texels already gone are skipped, so that none counts twice and cleared cannot pass
            // total.
            if (alpha == gone || DistanceSquared(centre, a * stretch, b * stretch) > reach)
                continue;
            alpha = gone;
            ++newly;
        }
    if (newly == 0)
        return;
    cleared += newly;
    // Only the rows that the stroke crossed go up again.
    Upload(minY, maxY);
    onProgress.Invoke(Cleared());
}

bool EraseMask::Contains(Vec2 localPoint) const {
    return GetRect()->LocalRect().Contains(localPoint);
}

void EraseMask::Paint(Painter& painter) {
    if (texture)
        painter.Quad({QuadPaint::CornersOf(GetRect()->LocalRect()), color, texture.get()});
}

void EraseMask::OnDragPossible(const PointerEvent& event) {
    const std::optional<Vec2> point = ScreenToLocal(*GetObject(), event.position);
    if (!point)
        return;
    stroking = true;
    lastPoint = *point;
    Erase(*point, *point);
}

void EraseMask::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = ScreenToLocal(*GetObject(), event.position);
    if (!point)
        return;
    // Stroking can have ended in mid-drag, through Restore or a disable.
    if (!stroking) {
        stroking = true;
        lastPoint = *point;
    }
    Erase(lastPoint, *point);
    lastPoint = *point;
}

} // namespace topsix
