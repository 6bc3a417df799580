#pragma once

#include "engine/assets/Node.h"

namespace topsix {

/// Works out `use`, `params`, `with`, `let`, `if`, `unless`, `repeat`, `each`, `splice`, `edit` and `$` in authored
/// data. docs/authoring.md tells what they mean.
Node Expand(const Node& source);

} // namespace topsix
