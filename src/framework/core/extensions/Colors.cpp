/*
 * Converts between colours and other forms: parses hexadecimal text, fills a texture with one
 * colour, and sets a particle system's start colour.
 */
#include "framework/core/extensions/Colors.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"

#include <charconv>

namespace topsix {

Color HexToColor(std::string_view text) {
    constexpr std::size_t digits = 6;
    unsigned rgb = 0;
    // The length is checked first so that parsing stays within the text. Parsing stops at the
    // first character that is no hexadecimal digit, so "12G456" ends early and is refused.
    if (text.size() < digits || std::from_chars(text.data(), text.data() + digits, rgb, 16).ptr != text.data() + digits)
        throw std::invalid_argument("a colour needs six hexadecimal digits");
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 255) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

std::shared_ptr<Texture> ToTexture2D(Color color, int width, int height) {
    const auto texture = std::make_shared<Texture>(Int2(width, height), Texture::Format::Rgba);
    std::vector<std::uint8_t> pixels;
    // Colour channels are multiplied by alpha, and the fourth entry, 1, becomes alpha itself: red
    // with alpha 0.2 is written as 51, 0, 0, 51.
    for (int i = 0; i < width * height; ++i)
        for (const float channel : {color.r, color.g, color.b, 1.f})
            pixels.push_back(static_cast<std::uint8_t>(RoundToInt(255 * Clamp01(channel) * Clamp01(color.a))));
    texture->Write({0, 0}, {width, height}, pixels);
    return texture;
}

void SetColor(ParticleSystem& particleSystem, Color color) {
    particleSystem.startColor = color;
}

} // namespace topsix
