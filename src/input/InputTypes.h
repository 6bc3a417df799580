#pragma once

namespace topsix {

/// Puts the components and data assets of src/input in the list of types.
void AddAnswerInputTypes();

// One for each folder, in that folder's `<Folder>Types.cpp`.
void AddUiKeyboardTypes();

} // namespace topsix
