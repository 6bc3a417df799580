/*
 * Turns the bracket into JSON inside the resume record and builds it again from there. CanResume
 * vets a record, LoadTournamentSave restores the numbers and the contestants, and SetTournament
 * then places them without the timed filling. From there PlayTournamentAlreadySet leads into the
 * next match, while PlayMatchResume clears the podium for a match in progress.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Json.h"
#include "framework/cameras/ManagedCamera.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Game.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/Round.h"
#include "match/saves/InGameSave.h"
#include "match/saves/PlayerSave.h"
#include "modes/tournaments/PointTournament.h"
#include "modes/tournaments/TournamentDefault.h"
#include "modes/tournaments/TournamentSteps.h"
#include "platform/Log.h"

// The bracket in the resume record: written while a video plays, read back at the next start, and the podium set up
// again as it was.

namespace topsix {

namespace {

// Text that does not parse gives an empty result and a warning, so callers must test it before
// use. Only DataError is handled; other exceptions pass through.
std::optional<TournamentDefault::TournamentDefaultSave> ReadSave(const std::string& json) {
    TournamentDefault::TournamentDefaultSave save;
    try {
        FromJson(json, save);
    } catch (const DataError& error) {
        Log::Warning("The saved bracket does not read: {}", error.what());
        return std::nullopt;
    }
    return save;
}

} // namespace

// Checks that the numbers and the two lists agree. The ranges come first, so FieldSizeFor is
// called only with counts from 0 to mostMatches. If it gives 8 for three matches and 4 for two, a
// save with one win out of three needs 3 remaining and 4 eliminated opponents, 7 in all.
bool TournamentDefault::IsUsable(const TournamentDefaultSave& save) {
    if (save.NumberOfMatch < 1 || save.NumberOfMatch > mostMatches || save.MatchCompleted < 0 ||
        save.MatchCompleted > save.NumberOfMatch)
        return false;
    const int opponents = FieldSizeFor(save.NumberOfMatch) - 1;
    const int field = FieldSizeFor(save.NumberOfMatch - save.MatchCompleted);
    const int remaining = static_cast<int>(save.contestantDataOpponents.size());
    const int eliminated = static_cast<int>(save.contestantDataOpponentsEliminated.size());
    // Once the last match is won, the victory may already have sent the finalist to the others.
    const bool placed = save.MatchCompleted == save.NumberOfMatch ? remaining <= 1 : remaining == field - 1;
    return placed && remaining + eliminated == opponents;
}

bool TournamentDefault::CanResume(const InGameSave& save) const {
    if (!Tournament::CanResume(save))
        return false;
    // The number of wins is stored twice, in the record and in the bracket's JSON, and the two
    // must match. The bracket must also have as many matches as this one.
    const std::optional<TournamentDefaultSave> bracket = ReadSave(save.tournamentData);
    return bracket && IsUsable(*bracket) && bracket->NumberOfMatch == numberOfMatch &&
           save.matchNum == bracket->MatchCompleted;
}

void TournamentDefault::SaveTournament() {
    const Matches::Match* match = Matches::MatchManager::Instance()->CurrentMatch();
    // Before the first round of the first match is over there is no progress to keep, and the
    // record is left untouched. After a won match the bracket is saved even when no match is
    // loaded.
    const bool firstRoundDone = match && !match->Rounds().empty() && match->Rounds().front()->IsCompleted();
    if (matchCompleted == 0 && !firstRoundDone)
        return;
    TournamentDefaultSave save;
    save.NumberOfMatch = numberOfMatch;
    save.MatchCompleted = matchCompleted;
    // The order of the list is kept, since entry 0 is the next opponent when the bracket is loaded
    // again.
    for (const Handle<Contestants::Contestant>& avatar : contestantOpponents)
        if (avatar && avatar->ContestantData())
            save.contestantDataOpponents.push_back(avatar->ContestantData()->GetDataSave());
    for (const Handle<Contestants::Contestant>& avatar : contestantOpponentEliminateds)
        if (avatar && avatar->ContestantData())
            save.contestantDataOpponentsEliminated.push_back(avatar->ContestantData()->GetDataSave());
    InGameSave& record = *Game::Instance()->inGameSave;
    record.tournamentData = ToJson(save);
    int round = 0;
    if (match) {
        match->SaveMatchSave();
        // A negative round index is stored as 0, and so is the round when there is no match.
        round = std::max(0, match->RoundIndex());
    }
    record.tournamentNum = Game::Player().TournamentNum();
    record.matchNum = matchCompleted;
    record.roundNum = round;
    record.SetSaveAt();
}

void TournamentDefault::LoadTournamentSave(Callback<> callback) {
    const std::optional<TournamentDefaultSave> read = ReadSave(Game::Instance()->inGameSave->tournamentData);
    // The start-up offers only a record that reads; one that doesn't leaves the new bracket as it was built.
    const TournamentDefaultSave save = read && IsUsable(*read) ? *read : TournamentDefaultSave{numberOfMatch, 0};
    // The saved counts and the remaining opponents' data must be in place before OnInitalized
    // runs, so that it works on the saved bracket. The eliminated avatars are added after it.
    numberOfMatch = save.NumberOfMatch;
    matchCompleted = save.MatchCompleted;
    // The avatars of the first field stay hidden under the dressing; nothing refers to them any more.
    for (const Handle<Contestants::Contestant>& avatar : contestantOpponents)
        if (avatar)
            avatar->GetObject()->Destroy();
    contestantOpponents.clear();
    contestantDataOpponents.clear();
    for (const ContestantDataSave& opponent : save.contestantDataOpponents)
        contestantDataOpponents.push_back(ContestantData::CreateContestantFromSave(opponent));
    OnInitalized();
    for (const ContestantDataSave& opponent : save.contestantDataOpponentsEliminated)
        contestantOpponentEliminateds.push_back(&CreateAvatar(ContestantData::CreateContestantFromSave(opponent)));
    callback.Invoke();
}

void TournamentDefault::SetTournament() {
    SetVisual(true);
    Steps::SetSceneryState(Scenery::SceneryStates::Tournament);
    const std::vector<Vec3> spots = pointTournament->PointQualifieds(numberOfContestants);
    PlacePlayerAtSpot(spots[0]);
    if (cameraTournament)
        cameraTournament->Transition(0);
    ShowPlayerName();
    // The loop stops at the shorter of the two lists. With 3 opponents and 4 spots, i runs from 0
    // to 2 and fills spots 1 to 3, spot 0 being the player's.
    for (int i = 0; i < static_cast<int>(contestantOpponents.size()) && i + 1 < static_cast<int>(spots.size()); ++i)
        ShowOpponent(i, spots[i + 1]);
}

void TournamentDefault::PlayTournamentAlreadySet(Callback<>) {
    ShowHomeTournament(true);
    TaskSequence(this)
        .AddTaskCondition([this](TaskCondition& step) {
            // The field has not changed, so the count stands still, and the step ends when the
            // player taps to continue.
            ShowRemaining(numberOfContestants, numberOfContestants, 0, step.Condition());
        })
        .AddTaskCondition([](TaskCondition& step) { Steps::HideBracketScreens(step); })
        .AddTaskCondition([this](TaskCondition& step) {
            Steps::TournamentStartEvent();
            StartMatchWithOpponent(step.Condition());
        })
        .Start();
}

void TournamentDefault::PlayMatchResume() {
    Steps::SetSceneryState(Scenery::SceneryStates::Match);
    SetVisual(false);
}

} // namespace topsix
