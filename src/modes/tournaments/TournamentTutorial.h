#pragma once

#include "framework/core/tasks/TaskSequence.h"
#include "modes/tournaments/Tournament.h"

namespace topsix {

class AnimatorController;
class ManagedCamera;
namespace Contestants {
class Contestant;
}

/// The first tournament of a new player: one match against one opponent. The home shows the player's avatar on the
/// tutorial's dressing; Play walks it to the face-off, where the opponent pops up beside it and the match begins.
/// Won, it moves the player on to the first bracket through the ticket; lost, it is offered again from the home
/// screen. It keeps no bracket and, once its match has ended, writes no resume record.
class TournamentTutorial : public Tournament {
public:
    /// The tutorial's own dressing, with both avatars, hidden while the match plays.
    Handle<SceneObject> visual;
    Handle<ManagedCamera> cameraOpening, cameraMain;
    Handle<Contestants::Contestant> contestantPlayer, contestantOpponent;
    /// Where the player stands for the face-off.
    Handle<SceneObject> contestantPlayerLoadingTarget;
    Handle<ManagedCamera> cameraLoading;
    Ref<AnimatorController> animatorControllerLoading;
    bool isCompleted = false;

    static Handle<TournamentTutorial> Instance();

    void OnInitalized() override {}
    void PlayMainMenu(Callback<> callback) override;
    /// Once a level: a second press while the match starts changes nothing.
    void PlayTournament(Callback<> callback) override;
    void SetTournament() override {}
    void PlayTournamentAlreadySet(Callback<>) override {}
    void PlayMatchResume() override;
    void SaveTournament() override;
    void LoadTournamentSave(Callback<> callback) override;
    /// Only a record with its match: the tutorial has nothing else to go back to.
    bool CanResume(const InGameSave& save) const override;
    void MatchCompletedStart(ResultTypes result, Callback<> callback) override;
    void MatchCompletedEnd(ResultTypes result) override;

    void DebugWinNextMatch();
    void DebugWinTournament() { DebugWinNextMatch(); }

    REFLECT(TournamentTutorial, Tournament,
            FIELDS(visual, cameraOpening, cameraMain, contestantPlayer, contestantOpponent,
                   contestantPlayerLoadingTarget, cameraLoading, animatorControllerLoading, isCompleted))

private:
    void SetVisual(bool shown) const;
    /// The shot of the face-off, and both avatars on its layer with its moves.
    void TakeFaceOffPlaces();
    /// The face-off from the player's walk to the start of the match.
    void PlayFaceOff(Callback<> callback);

    TaskSequence sequence;
    bool started = false;
};

} // namespace topsix
