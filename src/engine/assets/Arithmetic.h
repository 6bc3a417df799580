#pragma once

#include "engine/assets/Parameters.h"

namespace topsix {

/// Takes an expression in parentheses from the front of the text and works it out. Failures are reported at `place`.
double TakeArithmetic(std::string_view& text, const Parameters& parameters, const Node& place);

} // namespace topsix
