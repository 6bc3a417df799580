#pragma once

#include "engine/assets/Reflect.h"

#include <cstdint>

namespace topsix {

/// Which back-end serves the text fields: the system's keyboard, a native text view, or the game's own keyboard.
enum class KeyboardTypes : std::int32_t { Engine, MobileInput, Ui };
REFLECT_ENUM(KeyboardTypes, Engine, MobileInput, Ui)

} // namespace topsix
