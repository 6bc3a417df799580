#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string_view>

namespace topsix {

/// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or a name from `settings/palette`, followed by any number of
/// "mix <colour> <share>" and "alpha <value>". Empty for anything else.
std::optional<Color> ParseColor(std::string_view text);

} // namespace topsix
