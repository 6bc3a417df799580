#pragma once

#include "engine/scene/Component.h"
#include "framework/core/tasks/TaskSequence.h"

namespace topsix {

/// The test scene of the bracket's screens, where no tournament runs: plays them in the bracket's order, each waiting
/// for its tap, and starts again after the ticket. The field fills while the searching count runs, loses half of its
/// contestants under the remaining count, and fades behind the face-off's veil. The player is given a long name, to
/// show that it fits.
class TournamentScreensPreview : public Component {
private:
    void OnFirstFrame() override;
    void Play();
    void ShowContestants(int count);

    int fieldSize = 16;
    /// The contestants are its children; the player's is the one named "Robin".
    Handle<SceneObject> field;
    float spawnSeconds = 0.2f;
    /// The entry of the shipped list that is won; the ticket shows the next.
    int tournamentNum = 1;
    std::string playerName = "Maximiliana-Anastasia von Wolkenstein-Trostburg";
    TaskSequence sequence;

    REFLECT(TournamentScreensPreview, Component, FIELDS(fieldSize, field, spawnSeconds, tournamentNum, playerName))
};

} // namespace topsix
