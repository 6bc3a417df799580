#pragma once

namespace topsix {

/// Lists the screens of the scene `Showcase`, which puts the framework's UI on display. They are never shipped.
void AddShowcaseTypes();

} // namespace topsix
