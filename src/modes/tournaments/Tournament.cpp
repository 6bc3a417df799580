/*
 * Links a tournament level to the match played in it. The match gets an object from MatchSeam
 * through which it asks about the tutorial and reports its result, and that object holds only a
 * handle to the level, so each call has an answer for when the level is gone.
 */
#include "modes/tournaments/Tournament.h"

#include "match/game/Game.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/saves/InGameSave.h"
#include "match/saves/PlayerSave.h"

namespace topsix {

namespace {

/// Hands the match's questions and result to the tournament, while it lives.
class TournamentMatchSeam : public Matches::MatchTournament {
public:
    explicit TournamentMatchSeam(Handle<Tournament> tournament) : tournament(std::move(tournament)) {}

    bool IsTutorial() const override {
        return tournament && tournament->tournamentData.type == TournamentData::Types::Tutorial;
    }
    bool DisplayTuto() const override { return tournament && tournament->tournamentData.displayTuto; }
    const TournamentData* Data() const override { return tournament ? &tournament->tournamentData : nullptr; }
    void MatchCompletedStart(Matches::ResultTypes result, Callback<> done) override {
        // The match waits for this callback to go on, so it is invoked even when there is no
        // tournament left.
        if (tournament)
            tournament->MatchCompletedStart(result, std::move(done));
        else
            done.Invoke();
    }
    void MatchCompletedEnd(Matches::ResultTypes result) override {
        if (tournament)
            tournament->MatchCompletedEnd(result);
    }

private:
    Handle<Tournament> tournament;
};

} // namespace

void Tournament::Initialize(const TournamentData& data) {
    // Stored first, because OnInitalized may read it: the bracket takes specialSkinPercent from
    // it.
    tournamentData = data;
    OnInitalized();
}

bool Tournament::CanResume(const InGameSave& save) const {
    if (save.tournamentNum != Game::Player().TournamentNum())
        return false;
    const std::optional<MatchSave>& match = save.matchData;
    if (!match || match->RoundCompleted < 0 || match->RoundCompleted > 2)
        return true;
    const Ref<Matches::Match> played = Matches::MatchManager::Instance()->GetMatchTemplate();
    // With 3 saved rounds RoundCompleted may be 0, 1 or 2; with 2 saved rounds a value of 2 is
    // refused.
    return match->OpponentDataSave && played && match->Rounds.size() == played->rounds.size() &&
           match->RoundCompleted < static_cast<int>(match->Rounds.size());
}

std::shared_ptr<Matches::MatchTournament> Tournament::MatchSeam() {
    return std::make_shared<TournamentMatchSeam>(Handle<Tournament>(this));
}

} // namespace topsix
