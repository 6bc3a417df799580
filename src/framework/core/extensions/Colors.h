#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <string_view>

namespace topsix {

class ParticleSystem;
class Texture;

/// An opaque colour from the first six characters, "RRGGBB". Throws `std::invalid_argument`.
Color HexToColor(std::string_view text);
/// The second colour with the first one's alpha.
constexpr Color WithColor(Color color, Color other) {
    return other.WithAlpha(color.a);
}
std::shared_ptr<Texture> ToTexture2D(Color color, int width = 1, int height = 1);
/// For the particles born from now on.
void SetColor(ParticleSystem& particleSystem, Color color);

} // namespace topsix
