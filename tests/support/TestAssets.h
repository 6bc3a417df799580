#pragma once

namespace topsix {

/// Lets this run see the YAML files of tests/assets as though they lay in assets/. They are never shipped.
void ProvideTestAssets();

} // namespace topsix
