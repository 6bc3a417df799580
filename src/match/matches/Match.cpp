/*
 * Runs a match from set-up to the hand-over of its result, as a chain of asynchronous steps.
 * `StartMatch` starts the first live round; a round's end comes back through `RoundCompleted`,
 * which either shows the transition and starts the next round or ends the match, and `CleanUp`
 * then unloads it and passes the result on. The stage carries out what is shown and calls back to
 * let the sequence go on. `InitializeMatch` has to come first, since it builds the live rounds
 * that scores, saves and `roundIndex` refer to.
 */
#include "match/matches/Match.h"
#include "engine/assets/Checker.h"
#include "match/contestants/Contestant.h"
#include "match/punishments/Punishment.h"

#include "match/contestants/ContestantData.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/matches/MatchManager.h"
#include "match/matches/MatchStage.h"
#include "match/matches/Round.h"
#include "match/matches/StudioStage.h"
#include "match/saves/InGameSave.h"
#include "match/saves/PlayerSave.h"
#include "meta/collections/skins/SkinManager.h"
#include "services/analytics/VorlaAnalytics.h"
#include "services/publisher_sdk/LMAnalytics.h"

namespace topsix::Matches {
namespace {

/// A won match opens the chest room with more keys than this.
constexpr int keysForChestroom = 2;
/// A won match offers skins when more than this many could be offered.
constexpr int skinsForOffer = 2;

} // namespace

void Match::RoundSettings::Check(const Checker& check) const {
    check.Positive(multiplicator);
}

void Match::Check(const Checker& check) const {
    check.NotEmpty(rounds);
}

Match::Match() : stage(std::make_shared<StudioStage>()), tournament(std::make_shared<MatchTournament>()) {}

Match::~Match() {
    for (const auto& each : liveRounds)
        each->Stop();
}

// Null puts the default studio stage back, so the class can use `stage` without testing it.
void Match::SetStage(std::shared_ptr<MatchStage> value) {
    stage = value ? std::move(value) : std::make_shared<StudioStage>();
}

void Match::SetTournament(std::shared_ptr<MatchTournament> value) {
    tournament = value ? std::move(value) : std::make_shared<MatchTournament>();
}

// A second call stops and replaces the earlier rounds. `roundIndex` and `lastCompletedRound` are
// left alone, so `LoadMatchSave` has to set them itself.
void Match::InitializeMatch() {
    stage->InitializeMatch(*this);
    for (const auto& each : liveRounds)
        each->Stop();
    liveRounds.clear();
    for (int i = 0; i < static_cast<int>(rounds.size()); ++i) {
        auto& made = liveRounds.emplace_back(std::make_unique<Matches::Round>());
        made->Initialize(this, i, rounds[i].multiplicator);
    }
}

void Match::StartMatch() {
    EventBus::Get<OnMatchStart>().Invoke();
    stage->StartMatch(*this);
    VorlaAnalytics::Instance()
        ->EventCustom("Series_start")
        .AddParameter("Series_num", Game::Player().SeriesNum())
        .Send();
    StartNextRound();
}

void Match::StartNextRound() {
    // Without rounds nothing starts, and the modulo below never divides by zero.
    if (liveRounds.empty())
        return;
    ++roundIndex;
    round = liveRounds[roundIndex % liveRounds.size()].get();
    round->StartRound();
    stage->StartNextRound(*this);
}

void Match::ResetEndRound() {
    stage->ResetEndRound(*this);
}

int Match::PlayerScore() const {
    int total = 0;
    for (const auto& each : liveRounds)
        total += each->PlayerScoreMulti();
    return total;
}

int Match::OpponentScore() const {
    int total = 0;
    for (const auto& each : liveRounds)
        total += each->OpponentScoreMulti();
    return total;
}

// The order of the tests guards the lookup: `lastCompletedRound` starts at -1, so only an index
// from 0 to `roundIndex` reaches `liveRounds`.
void Match::RoundCompleted(int completedRound) {
    // A debug win moves the match on to its last round while an earlier one plays out: that one's end is the match's.
    if (completedRound > roundIndex || completedRound <= lastCompletedRound ||
        !liveRounds[completedRound]->IsCompleted())
        return;
    // Takes `roundIndex`, not `completedRound`: after a debug win in round 0 of three,
    // `roundIndex` is 2, so the end of round 0 sets this to 2 and ends the match, and later ends
    // of rounds 1 and 2 are turned away.
    lastCompletedRound = roundIndex;
    const int last = static_cast<int>(liveRounds.size()) - 1;
    if (roundIndex >= last) {
        EndMatch();
        return;
    }
    LMAnalytics::NewDesignEvent("Next_Round");
    // Kept in the member so that `Unload` can cut the steps short. `roundIndex` moves on only in
    // the last step, so the transition is given `roundIndex + 1`.
    sequence = TaskSequence(this);
    sequence
        .AddTaskCondition(
            [this](TaskCondition& step) { stage->ShowRoundTransition(*this, roundIndex + 1, step.Condition()); })
        .AddTaskCondition([this](TaskCondition& step) {
            ResetEndRound();
            stage->HideRoundTransition(step.Condition());
        })
        .AddTask([this] { StartNextRound(); })
        .Start();
}

// Series_end is sent before the counter goes up, so it reports the number of the match just
// played. A tie takes the won path, since `Result` gives Lose only for a smaller player score.
void Match::EndMatch() {
    const ResultTypes result = Result();
    PlayerSave& player = Game::Player();
    VorlaAnalytics::Instance()
        ->EventCustom("Series_end")
        .AddParameter("Winner", result == ResultTypes::Win ? "P1" : "P2")
        .AddParameter("Series_num", player.SeriesNum())
        .Send();
    player.IncrementSeriesNum(1);
    player.IncrementSkinOfferCounter(1);
    player.Save();
    // The next skin offer leaves out what the player has since come to own.
    if (const Handle<SkinManager> skins = SkinManager::Existing(); skins && skins->GetSkinLibrary())
        skins->SkinOfferListGenerate();

    if (result == ResultTypes::Win) {
        EndWonMatch(result);
        return;
    }
    sequence = TaskSequence(this);
    sequence
        .AddTaskCondition(
            [this, result](TaskCondition& step) { tournament->MatchCompletedStart(result, step.Condition()); })
        .AddTaskCondition([this](TaskCondition& step) { stage->ShowTransition(step.Condition()); })
        .AddTask([this, result] { CleanUp(result); })
        .Start();
}

// The optional steps are settled while the sequence is built, not when their turn comes. With 2
// keys the chest room is left out, with 3 it is added.
void Match::EndWonMatch(ResultTypes result) {
    // Both are taken before the punishment, which may change neither.
    const bool enoughKeys = Game::Player().Key() > keysForChestroom;
    const bool offerSkins = stage->OfferableSkinCount() > skinsForOffer;

    sequence = TaskSequence(this);
    sequence.AddTaskCondition([this](TaskCondition& step) { stage->PunishmentChoice(*this, step.Condition()); })
        .AddTaskCondition(
            [this, result](TaskCondition& step) { tournament->MatchCompletedStart(result, step.Condition()); });
    if (offerSkins)
        sequence.AddTaskCondition([this](TaskCondition& step) { stage->ShowSkinOffer(*this, step.Condition()); });
    if (enoughKeys)
        sequence
            .AddTaskCondition([this](TaskCondition& step) {
                // `next` runs whether or not the player went in, since the sequence waits for it;
                // after a visit the keys are reset and saved first.
                stage->ShowChestroom(*this, {this, [next = step.Condition()](bool visited) {
                                                 if (visited) {
                                                     PlayerSave& player = Game::Player();
                                                     player.ResetKey();
                                                     player.IncrementChestCounter(1);
                                                     player.Save();
                                                 }
                                                 next.Invoke();
                                             }});
            })
            .AddTaskCondition([this](TaskCondition& step) { stage->ShowTransition(step.Condition()); });
    sequence.AddTask([this, result] { CleanUp(result); }).Start();
}

// Runs as the last step of `sequence`, which `Unload` destroys meanwhile; `result` is passed by
// value and so outlives the step. The tournament is told last, when this match is no longer
// current and another can be loaded.
void Match::CleanUp(ResultTypes result) {
    ResetEndRound();
    stage->CleanUp(*this);
    EventBus::Get<OnMatchEnd>().Invoke();
    // Held until the tournament has the result, since unloading releases this match.
    Ref<Match> keep;
    MatchManager* manager = MatchManager::Instance();
    if (manager->CurrentMatch() == this)
        keep = manager->UnloadMatch();
    else
        Unload();
    tournament->MatchCompletedEnd(result);
}

// The sequence goes first so that no further step runs on a match being taken apart, and the stage
// is told before the avatars are destroyed. Emptying the handles lets a second call pass over
// them. The live rounds are stopped but kept.
void Match::Unload() {
    sequence.Destroy();
    for (const auto& each : liveRounds)
        each->Stop();
    stage->Unload(*this);
    for (const Handle<Contestants::Contestant>* avatar : {&playerContestant, &opponentContestant})
        if (*avatar)
            (*avatar)->GetObject()->Destroy();
    if (punishment)
        punishment->GetObject()->Destroy();
    playerContestant = opponentContestant = {};
    punishment = {};
}

void Match::SetContestants(Handle<Contestants::Contestant> player, Handle<Contestants::Contestant> opponent) {
    playerContestant = std::move(player);
    opponentContestant = std::move(opponent);
}

void Match::SaveMatchSave() const {
    MatchSave save;
    save.MatchIndex = matchIndex;
    save.RoundCompleted = roundIndex;
    save.HasHint = hasHint;
    save.FreeHint = freeHint;
    if (roundIndex < 0 || roundIndex >= static_cast<int>(liveRounds.size()))
        return;
    // The save names the last completed round: with round 1 still in play it becomes 0. With round
    // 0 in play it would be -1, so the method returns and leaves the record as it was.
    if (!liveRounds[roundIndex]->IsCompleted() && --save.RoundCompleted < 0)
        return;
    for (const auto& each : liveRounds)
        save.Rounds.push_back(each->CreateRoundSave());
    if (opponentContestantData)
        save.OpponentDataSave = opponentContestantData->GetDataSave();
    Game::Instance()->inGameSave->matchData = std::move(save);
}

void Match::LoadMatchSave() {
    const auto& saved = Game::Instance()->inGameSave->matchData;
    if (!saved)
        return;
    const MatchSave save = *saved;
    MatchManager& manager = *MatchManager::Instance();
    Match& match = manager.LoadMatch(*manager.GetMatchTemplate());
    if (save.OpponentDataSave)
        match.opponentContestantData = ContestantData::CreateContestantFromSave(*save.OpponentDataSave);
    match.matchIndex = save.MatchIndex;
    // The opponent's data must be set before this, as the stage places both avatars here. The
    // indices and the round saves follow, once the live rounds exist.
    match.InitializeMatch();
    match.roundIndex = save.RoundCompleted;
    match.lastCompletedRound = save.RoundCompleted;
    match.hasHint = save.HasHint;
    match.freeHint = save.FreeHint;
    const std::size_t count = std::min(save.Rounds.size(), match.liveRounds.size());
    for (std::size_t i = 0; i < count; ++i)
        match.liveRounds[i]->LoadRound(save.Rounds[i]);
}

void Match::ResumeStartNextRound() {
    // Of three rounds, only 0 and 1 have another after them; at -1 or 2 nothing starts.
    if (roundIndex != 0 && roundIndex != 1)
        return;
    sequence = TaskSequence(this);
    sequence
        .AddTaskCondition(
            [this](TaskCondition& step) { stage->ShowRoundTransition(*this, roundIndex + 1, step.Condition()); })
        .AddTaskCondition([this](TaskCondition& step) { stage->HideRoundTransition(step.Condition()); })
        .AddTask([this] { StartNextRound(); })
        .Start();
}

void Match::DebugPlayerWin() {
    DebugWin(&Round::DebugPlayerWin);
}

void Match::DebugOpponentWin() {
    DebugWin(&Round::DebugOpponentWin);
}

// `roundIndex` is moved before any round is told, so that whichever reports its end first finds
// the match at its last round and ends it.
void Match::DebugWin(void (Round::*win)()) {
    if (liveRounds.empty())
        return;
    roundIndex = static_cast<int>(liveRounds.size()) - 1;
    round = liveRounds.back().get();
    for (const auto& each : liveRounds)
        (each.get()->*win)();
}

} // namespace topsix::Matches
