#include "modes/tournaments/Tournament.h"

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
    void MatchCompletedStart(Matches::ResultTypes result, Callback<> done) override {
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
    tournamentData = data;
    OnInitalized();
}

std::shared_ptr<Matches::MatchTournament> Tournament::MatchSeam() {
    return std::make_shared<TournamentMatchSeam>(Handle<Tournament>(this));
}

} // namespace topsix
