#pragma once

#include "framework/core/levels/SceneLevel.h"
#include "match/matches/MatchTournament.h"
#include "modes/tournaments/TournamentData.h"

namespace topsix {

class InGameSave;

/// The tournament the player stands in: a level under the key "Tournament". The rest of the game reaches it only
/// through these operations. A match reports to it in two halves: `MatchCompletedStart` calls back once to let the
/// match go on, and after `MatchCompletedEnd` the tournament has control. A result other than `Win` or `Lose` is
/// ignored.
class Tournament : public SceneLevel<Tournament> {
public:
    using ResultTypes = Matches::ResultTypes;

    TournamentData tournamentData;

    /// True once a bracket has won a match, and once it has won them all.
    virtual bool TournamentStarted() const { return false; }
    virtual bool TournamentCompleted() const { return false; }

    /// Takes the definition, then builds what it needs.
    void Initialize(const TournamentData& data);
    virtual void OnInitalized() = 0;
    /// Dresses the stage for the home screen, shows it and calls back.
    virtual void PlayMainMenu(Callback<> callback) = 0;
    /// Leaves the home screen and plays from the first match.
    virtual void PlayTournament(Callback<> callback) = 0;
    virtual void SetTournament() = 0;
    virtual void PlayTournamentAlreadySet(Callback<> callback) = 0;
    virtual void PlayMatchResume() = 0;
    /// Writes its part of the resume record while a video plays.
    virtual void SaveTournament() = 0;
    virtual void LoadTournamentSave(Callback<> callback) = 0;
    /// Whether the resume record can be played here: it was written in this tournament, and a match in it has every
    /// round and its opponent. One that can't is not offered.
    virtual bool CanResume(const InGameSave& save) const;
    virtual void MatchCompletedStart(ResultTypes result, Callback<> callback) = 0;
    virtual void MatchCompletedEnd(ResultTypes result) = 0;

    /// What a match of this tournament reports to; it ends with the tournament.
    std::shared_ptr<Matches::MatchTournament> MatchSeam();

    REFLECT(Tournament, Level, FIELDS(tournamentData))
};

} // namespace topsix
