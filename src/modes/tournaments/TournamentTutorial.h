#pragma once

#include "framework/core/tasks/TaskSequence.h"
#include "modes/tournaments/Tournament.h"

namespace topsix {

/// The first tournament of a new player: one match against one opponent. Won, it moves the player on to the first
/// bracket through the ticket; lost, it is offered again from the home screen. It keeps no bracket and, once its
/// match has ended, writes no resume record.
class TournamentTutorial : public Tournament {
public:
    /// The tutorial's own dressing, hidden while the match plays.
    Handle<SceneObject> visual;
    bool isCompleted = false;

    static Handle<TournamentTutorial> Instance();

    void OnInitalized() override {}
    void PlayMainMenu(Callback<> callback) override;
    void PlayTournament(Callback<> callback) override;
    void SetTournament() override {}
    void PlayTournamentAlreadySet(Callback<>) override {}
    void PlayMatchResume() override;
    void SaveTournament() override;
    void LoadTournamentSave(Callback<> callback) override;
    void MatchCompletedStart(ResultTypes result, Callback<> callback) override;
    void MatchCompletedEnd(ResultTypes result) override;

    void DebugWinNextMatch();
    void DebugWinTournament() { DebugWinNextMatch(); }

    REFLECT(TournamentTutorial, Tournament, FIELDS(visual, isCompleted))

private:
    void SetVisual(bool shown) const;

    TaskSequence sequence;
    bool started = false;
};

} // namespace topsix
