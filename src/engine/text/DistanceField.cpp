#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace topsix {

namespace {

// Lengths here are in texels, whose middles have whole coordinates.
constexpr float spreadTexels = DistanceField::spread * DistanceField::texelsPerEm;
/// Deeper inside than this the distance makes no difference to the picture.
constexpr int depthTexels = 6;
/// Rows are worked on in groups of this many texels, which lets the compiler use vector instructions.
constexpr int lanes = 4;

struct Segment {
    Vec2 from, to;

    /// +1 or -1 where it crosses that height, by its direction, and otherwise 0.
    int Crosses(float y) const { return (to.y > y) - (from.y > y); }
    float XAt(float y) const { return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y); }
};

/// The squared distance from each texel to the nearest segment added, up to a limit.
class Nearness {
public:
    Nearness(Int2 size, int limit)
        : size(size), limit(limit), stride(size.x + lanes), squares(stride * size.y, limit * limit) {}

    void Add(const Segment& segment) {
        const Vec2 along = segment.to - segment.from, step = along / glm::dot(along, along);
        const Int2 low = glm::max(Int2(glm::min(segment.from, segment.to)) - limit, 0);
        const Int2 high = glm::min(Int2(glm::max(segment.from, segment.to)) + limit + 1, size);
        const Vec2 from = segment.from;
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; x += lanes) {
                float* group = &squares[y * stride + x];
                for (int lane = 0; lane < lanes; ++lane) {
                    const float dx = x + lane - from.x, dy = y - from.y;
                    const float free = dx * step.x + dy * step.y;
                    const float t =
                        (std::abs(free) - std::abs(free - 1) + 1) / 2; // held within 0 to 1, without a branch
                    const float ex = dx - along.x * t, ey = dy - along.y * t, square = ex * ex + ey * ey;
                    group[lane] = square < group[lane] ? square : group[lane];
                }
            }
        }
    }

    float DistanceAt(int x, int y) const { return std::sqrt(squares[y * stride + x]); }

private:
    Int2 size;
    int limit, stride;
    std::vector<float> squares;
};

/// For each texel, by how much the winding number changes on the way from its left neighbour.
std::vector<int> WindingSteps(const std::vector<Segment>& segments, Int2 size) {
    std::vector<int> steps(size.x * size.y);
    for (const Segment& segment : segments)
        for (int y = std::min(segment.from.y, segment.to.y); y <= std::max(segment.from.y, segment.to.y); ++y)
            if (const int direction = segment.Crosses(y))
                steps[y * size.x + int(segment.XAt(y)) + 1] += direction;
    return steps;
}

bool IsInside(const std::vector<Segment>& segments, Vec2 point) {
    int winding = 0;
    for (const Segment& segment : segments)
        if (const int direction = segment.Crosses(point.y); direction && segment.XAt(point.y) < point.x)
            winding += direction;
    return winding != 0;
}

/// Where contours overlap, a segment can lie within the glyph. It would show there as a seam.
bool IsBuried(const Segment& segment, const std::vector<Segment>& segments) {
    const Vec2 middle = (segment.from + segment.to) / 2.f, along = glm::normalize(segment.to - segment.from);
    const Vec2 aside = Vec2(along.y, -along.x) * 0.1f;
    return IsInside(segments, middle - aside) && IsInside(segments, middle + aside);
}

/// None is longer than `longest`.
std::vector<Segment> Split(const Segment& segment, float longest) {
    const int count = std::ceil(glm::distance(segment.from, segment.to) / longest);
    const Vec2 step = (segment.to - segment.from) / float(count);
    std::vector<Segment> pieces;
    for (int piece = 0; piece < count; ++piece)
        pieces.push_back({segment.from + step * float(piece), segment.from + step * float(piece + 1)});
    return pieces;
}

std::vector<Segment> SegmentsOf(const std::vector<Typeface::Contour>& contours, float scale, Vec2 origin) {
    std::vector<Segment> segments;
    for (const Typeface::Contour& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Segment segment{contour[i] * scale - origin, contour[(i + 1) % contour.size()] * scale - origin};
            if (segment.from != segment.to)
                segments.push_back(segment);
        }
    }
    return segments;
}

} // namespace

DistanceField::DistanceField(const std::vector<Typeface::Contour>& contours, float scale, float thickening) {
    if (contours.empty())
        return;
    Vec2 low(infinity), high(-infinity);
    for (const Typeface::Contour& contour : contours) {
        for (const Vec2 point : contour) {
            low = glm::min(low, point * scale * texelsPerEm);
            high = glm::max(high, point * scale * texelsPerEm);
        }
    }
    const float growth = thickening * texelsPerEm, margin = spreadTexels + growth;
    origin = glm::floor(low - margin);
    size = Int2(glm::ceil(high + margin)) - origin + 1;

    const std::vector<Segment> segments = SegmentsOf(contours, scale * texelsPerEm, origin);
    Nearness outside(size, std::ceil(margin)), inside(size, depthTexels);
    for (const Segment& segment : segments) {
        outside.Add(segment);
        for (const Segment& piece : Split(segment, depthTexels))
            if (!IsBuried(piece, segments))
                inside.Add(piece);
    }

    const std::vector<int> steps = WindingSteps(segments, size);
    values.resize(size.x * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0, winding = 0; x < size.x; ++x) {
            winding += steps[y * size.x + x];
            const float distance = winding ? -inside.DistanceAt(x, y) : outside.DistanceAt(x, y);
            values[y * size.x + x] = Clamp01((margin - distance) / (2 * spreadTexels)) * 255 + 0.5f;
        }
    }
}

} // namespace topsix
