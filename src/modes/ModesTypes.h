#pragma once

namespace topsix {

/// Puts the components and data assets of src/modes in the list of types.
void AddModesTypes();

// One for each folder, in that folder's `<Folder>Types.cpp`.
void AddTournamentsTypes();
void AddTournamentScreensTypes();
void AddDailyChallengeTypes();

} // namespace topsix
