#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace topsix {

class RectTransform;

/// Where the studio audience's centre is on the screen, through the game's camera; nothing without a loaded set.
std::optional<Vec3> AudienceCenterOnScreen();

/// Moves the logo slot to the audience's height on the screen, its horizontal place kept, and makes it square,
/// between 71 and 119 device units of the audio-ad SDK wide. Returns the audience centre it was placed at, and
/// leaves the slot as it is without a loaded set.
std::optional<Vec3> PlaceAudioLogoSlot(RectTransform& slot);

} // namespace topsix
