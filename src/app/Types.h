#pragma once

namespace topsix {

/// Puts every layer's components and data assets in the list of types.
void AddAllTypes();

} // namespace topsix
