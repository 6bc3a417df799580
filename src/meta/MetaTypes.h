#pragma once

namespace topsix {

/// Puts the components and data assets of src/meta in the list of types.
void AddMetaTypes();

// One for each folder, in that folder's `<Folder>Types.cpp`.
void AddCollectionTypes();
void AddMetaScreenTypes();

} // namespace topsix
