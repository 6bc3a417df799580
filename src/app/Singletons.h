#pragma once

namespace topsix {

/// Fills the seams, loads the asset singletons and makes the auto-created ones. Call it once a run, after the types
/// are listed. Throws `DataError`.
void OnBeforeSceneLoad();

} // namespace topsix
