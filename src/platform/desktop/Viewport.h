#pragma once

#include <optional>
#include <string_view>

namespace topsix::platform {

struct Size {
    int width = 0;
    int height = 0;

    static constexpr int smallestSide = 120;
    static constexpr int largestSide = 8192;
    /// From "540x1170". Empty for anything else, or a side out of range.
    static std::optional<Size> Parse(std::string_view text);
};

/// The part of a window that plays the phone's screen, in pixels from the bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The largest centred part that has a phone's shape.
    static Viewport Within(Size window);

    bool operator==(const Viewport&) const = default;
};

/// The density at which these pixels are as large as a device of their shape: a phone, or a tablet when they are
/// wider than any phone. The game measures its keyboard in centimetres, so a monitor's own density is of no use.
float DotsPerInchOf(Size screen);

} // namespace topsix::platform
