#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "match/stage/Scenery.h"

#include <string>

// What the tournaments' flows share: the stage's state, the home's opening, the face-off's layer, the screens that
// stand over the podium and the tournament's events.

namespace topsix {

class ManagedCamera;
class TaskCondition;
class Tracked;
namespace Contestants {
class Contestant;
}

namespace TournamentSteps {

/// How long a name label and an avatar take to come up.
constexpr float nameFade = 0.5f;
constexpr float popDuration = 0.5f;
/// In the face-off the avatars' shadows come up a moment after its screen starts to fade in.
constexpr float shadowDelay = 0.5f, shadowFade = 0.5f, faceOffFade = 1;

/// Out of a match the stage shows none of its props.
void SetSceneryState(Scenery::SceneryStates state);
/// Its walker switched to kinematic, or activated so, and the avatar put at the spot.
void SetKinematicAt(Contestants::Contestant& avatar, Vec3 spot);
/// Cuts to the home's opening shot, and after a moment blends to the home shot; the callback once it is there. The
/// flow ends with `owner`.
void PlayHomeOpening(const Tracked* owner, const Handle<ManagedCamera>& opening, const Handle<ManagedCamera>& main,
                     Callback<> callback);
/// The layer that the face-off's screen draws, or -1 without that screen.
int FaceOffLayer();
/// Whether the main camera draws that layer; each hiding is balanced by one showing. No layer (-1) is passed over.
void SetLayerDrawn(int layer, bool drawn);
/// The cover that a match leaves up, taken down when it is shown or showing.
void HideTransition();
/// The searching, remaining and home screens that are displayed, hidden; the step ends once they all are.
void HideBracketScreens(TaskCondition& step);
/// The publisher's design event with "value" as text.
void DesignEvent(const std::string& name, int value);
/// "Tournament_start", or "Tournament_end" with "Victory", with the player's tournament number.
void TournamentStartEvent();
void TournamentEndEvent(bool victory);

} // namespace TournamentSteps

namespace Steps = TournamentSteps;

} // namespace topsix
