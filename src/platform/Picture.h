#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace topsix::platform {

/// Pixels in memory: sRGB with straight alpha, the top row first, as picture files have them.
struct Picture {
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel&) const = default;
    };

    Picture() = default;
    /// Transparent.
    Picture(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    /// Draws an SVG document as large as fits that size, keeping its proportions; without a size, at its own.
    /// Throws `std::runtime_error` when it cannot be read.
    static Picture FromSvg(std::string_view svg, int width = 0, int height = 0);
    /// The content of a PNG file.
    std::string ToPng() const;

    Pixel& At(int x, int row) { return pixels[static_cast<std::size_t>(row) * width + x]; }
    const Pixel& At(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace topsix::platform
