#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Asset.h"
#include "framework/core/events/EventBus.h"
#include "framework/core/tasks/TaskSequence.h"
#include "match/matches/MatchTournament.h"
#include "match/saves/MatchSave.h"

#include <memory>

namespace topsix {
class ContestantData;
} // namespace topsix
namespace topsix::Contestants {
class Contestant;
}
namespace topsix::Punishments {
class Punishment;
}

namespace topsix::Matches {

class MatchStage;
class Round;

/// Three rounds between the player and one opponent, inside a tournament. The match template is authored once;
/// `MatchManager::LoadMatch` plays a copy of it. The totals are the rounds' scores times their multiplicators, and a
/// tie goes to the player. The result reaches the tournament in two halves, each once.
class Match : public Asset {
public:
    /// What the template says of one round.
    struct RoundSettings {
        /// The round's weight in the match total and in its reward.
        int multiplicator = 1;

        void Check(const Checker& check) const;
        REFLECT(RoundSettings, void, FIELDS(multiplicator))
    };

    struct OnMatchStart : EventBus::EventBusAction<> {};
    /// After the match ended, before it is unloaded.
    struct OnMatchEnd : EventBus::EventBusAction<> {};

    Match();
    ~Match() override;

    /// The rounds' settings in play order.
    std::vector<RoundSettings> rounds{{1}, {2}, {3}};
    /// Given to both avatars when they are placed.
    Ref<AnimatorController> contestantAnimatorController;

    // Set up by whoever loads the match, before `InitializeMatch`.
    void SetPlayerContestantData(std::shared_ptr<ContestantData> data) { playerContestantData = std::move(data); }
    void SetOpponentContestantData(std::shared_ptr<ContestantData> data) { opponentContestantData = std::move(data); }
    void SetMatchIndex(int value) { matchIndex = value; }
    /// Both stay with the match; by default the worn studio set and a tournament that takes the result.
    void SetStage(std::shared_ptr<MatchStage> value);
    void SetTournament(std::shared_ptr<MatchTournament> value);

    /// Places the contestants and makes the rounds.
    void InitializeMatch();
    void StartMatch();
    void StartNextRound();
    void ResetEndRound();
    /// The round's outro is over. Each round counts once: a second call for the same round does nothing.
    void RoundCompleted(int completedRound);
    /// Writes the snapshot into the resume record, once a round is completed.
    void SaveMatchSave() const;
    /// Rebuilds the current match from the resume record's snapshot.
    static void LoadMatchSave();
    /// Goes on with the round after the last completed one.
    void ResumeStartNextRound();
    /// Ends the rounds, puts the audience back and takes the avatars and the punishment off the set.
    void Unload();

    /// The stage places the avatars; they stay until the match goes.
    void SetContestants(Handle<Contestants::Contestant> player, Handle<Contestants::Contestant> opponent);
    /// The punishment played on the beaten opponent, which goes with the match.
    void SetPunishment(Handle<Punishments::Punishment> value) { punishment = std::move(value); }

    void HintGive(bool free) {
        hasHint = true;
        freeHint = free;
    }
    void HintConsume() { hasHint = false; }

    // Let the player or the opponent win the current round, and with it the match.
    void DebugPlayerWin();
    void DebugOpponentWin();

    const std::shared_ptr<ContestantData>& PlayerContestantData() const { return playerContestantData; }
    const std::shared_ptr<ContestantData>& OpponentContestantData() const { return opponentContestantData; }
    /// Empty where the stage shows no avatars.
    const Handle<Contestants::Contestant>& PlayerContestant() const { return playerContestant; }
    const Handle<Contestants::Contestant>& OpponentContestant() const { return opponentContestant; }
    const Handle<Punishments::Punishment>& Punishment() const { return punishment; }
    int MatchIndex() const { return matchIndex; }
    int RoundIndex() const { return roundIndex; }
    const std::vector<std::unique_ptr<Matches::Round>>& Rounds() const { return liveRounds; }
    /// Null before the first round.
    Matches::Round* Round() const { return round; }
    bool HasHint() const { return hasHint; }
    bool FreeHint() const { return freeHint; }
    int PlayerScore() const;
    int OpponentScore() const;
    ResultTypes Result() const { return PlayerScore() < OpponentScore() ? ResultTypes::Lose : ResultTypes::Win; }
    MatchStage& Stage() const { return *stage; }
    MatchTournament& Tournament() const { return *tournament; }

    void Check(const Checker& check) const;

private:
    /// Goes to the last round and lets each round end as `win` has it.
    void DebugWin(void (Round::*win)());
    void EndMatch();
    void EndWonMatch(ResultTypes result);
    void CleanUp(ResultTypes result);

    std::shared_ptr<ContestantData> playerContestantData;
    std::shared_ptr<ContestantData> opponentContestantData;
    Handle<Contestants::Contestant> playerContestant, opponentContestant;
    Handle<Punishments::Punishment> punishment;
    int matchIndex = -1;
    int roundIndex = -1;
    std::vector<std::unique_ptr<Matches::Round>> liveRounds;
    Matches::Round* round = nullptr;
    bool hasHint = false;
    bool freeHint = false;
    /// The highest round whose end has been taken.
    int lastCompletedRound = -1;
    std::shared_ptr<MatchStage> stage;
    std::shared_ptr<MatchTournament> tournament;
    TaskSequence sequence;

    REFLECT(Match, Asset, FIELDS(rounds, contestantAnimatorController))
};

} // namespace topsix::Matches
