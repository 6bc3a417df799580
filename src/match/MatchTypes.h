#pragma once

namespace topsix {

/// Puts the components and data assets of src/match in the list of types.
void AddMatchTypes();

// One for each folder, in that folder's `<Folder>Types.cpp`.
void AddGameTypes();
void AddSaveTypes();
void AddLegacyTypes();
void AddQuestionsTypes();
void AddOpponentTypes();
void AddPlacementTypes();
void AddContestantsTypes();
void AddPunishmentsTypes();
void AddStageTypes();
void AddMatchScreenTypes();
void AddMatchesTypes();
void AddMatchCamerasTypes();

} // namespace topsix
