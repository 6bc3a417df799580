/*
 * Fits a phone-shaped area between 9:16 and 9:22 into a window, in whole pixels, and derives sizes
 * and densities from that shape.
 */
#include "platform/desktop/Viewport.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace topsix::platform {
namespace {

constexpr float phoneInches = 6.1f;
constexpr float tabletInches = 9.7f;

int WidestPhone(int height) {
    // At least 1, because `std::clamp` needs an upper bound no smaller than its lower one, even
    // for a window of height 0.
    return std::max(1, height * 9 / 16);
}

int TallestPhone(int width) {
    return std::max(1, width * 22 / 9);
}

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Empty text and a number too large for int both leave `side` at 0, which the range test
    // refuses; trailing characters fail the comparison with `end`.
    if (std::from_chars(text.data(), end, side).ptr != end || side < Size::smallestSide || side > Size::largestSide)
        return std::nullopt;
    return side;
}

} // namespace

std::optional<Size> Size::Parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos)
        return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(Size{*width, *height}) : std::nullopt;
}

Viewport Viewport::Within(Size window) {
    // At most one side shrinks: 1600x900 gives 506x900 at x = 547, and 400x2000 gives 400x977 at y
    // = 511.
    const int width = std::clamp(window.width, 1, WidestPhone(window.height));
    const int height = std::clamp(window.height, 1, TallestPhone(window.width));
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

float DotsPerInchOf(Size screen) {
    // 1080x1920 is just narrow enough for a phone, about 361 dots per inch; 1536x2048 counts as a
    // tablet, about 264.
    const float inches = screen.width > WidestPhone(screen.height) ? tabletInches : phoneInches;
    return static_cast<float>(std::hypot(screen.width, screen.height)) / inches;
}

} // namespace topsix::platform
