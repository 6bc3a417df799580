#pragma once

#include "framework/core/levels/SceneLevel.h"
#include "modes/tournaments/Tournament.h"

namespace topsix {

/// The scene of one kind of tournament.
class TournamentSceneData : public SceneLevelData<Tournament> {
    REFLECT(TournamentSceneData, SceneLevelDataBase)
};

} // namespace topsix
