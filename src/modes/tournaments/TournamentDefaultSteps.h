#pragma once

#include "engine/core/Math.h"
#include "match/stage/Scenery.h"

#include <string>

// What the bracket's flows share: the player's record, the stage's state, and the screens that stand over the podium.

namespace topsix {

class PlayerSave;
class TaskCondition;
namespace Contestants {
class Contestant;
}

namespace TournamentDefaultSteps {

/// How long a name label and an avatar take to come up.
constexpr float nameFade = 0.5f;
constexpr float popDuration = 0.5f;

PlayerSave& Player();
/// Out of a match the stage shows none of its props.
void SetSceneryState(Scenery::SceneryStates state);
/// Its walker switched to kinematic, or activated so, and the avatar put at the spot.
void SetKinematicAt(Contestants::Contestant& avatar, Vec3 spot);
/// The cover that a match leaves up, taken down when it is shown or showing.
void HideTransition();
/// The searching, remaining and home screens that are displayed, hidden; the step ends once they all are.
void HideBracketScreens(TaskCondition& step);
/// The publisher's design event with "value" as text.
void DesignEvent(const std::string& name, int value);
/// "Tournament_start", or "Tournament_end" with "Victory", with the player's tournament number.
void TournamentStartEvent();
void TournamentEndEvent(bool victory);

} // namespace TournamentDefaultSteps

namespace Steps = TournamentDefaultSteps;

} // namespace topsix
