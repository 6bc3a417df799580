/*
 * Runs the first tournament from the home screen to its match, and keeps its resume record.
 * PlayMainMenu dresses the stage and shows the home; PlayTournament clears the home, loads the
 * match with a made-up opponent and hands over to the face-off, which starts the match.
 * SaveTournament and CanResume work on the shared in-game save, and write or accept it only once a
 * round has been played. The flag isCompleted, set when the match ends, stops later saves.
 */
#include "modes/tournaments/TournamentTutorial.h"

#include "engine/core/Random.h"
#include "framework/cameras/ManagedCamera.h"
#include "framework/localization/elements/ElementKinds.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/Round.h"
#include "match/saves/InGameSave.h"
#include "match/saves/PlayerSave.h"
#include "match/stage/Scenery.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/home/MenuHome.h"
#include "modes/tournaments/TournamentSteps.h"

namespace topsix {

namespace {

/// The tutorial's opponent: a random name of the locale, the first opponent colour and the default skin.
std::shared_ptr<ContestantData> CreateOpponent() {
    // An empty name list gives an empty name, but there must be at least one opponent colour.
    const Settings& settings = *Settings::Instance();
    const std::vector<std::string>& names = settings.playerNames->GetCurrent();
    std::string name = names.empty() ? std::string() : names[Random::Global().Range(0, int(names.size()))];
    return ContestantData::CreateOpponentContestant(std::move(name), settings.opponentContestantColors.front());
}

} // namespace

// Null when there is no current tournament or when it is of another kind.
Handle<TournamentTutorial> TournamentTutorial::Instance() {
    return dynamic_cast<TournamentTutorial*>(Tournament::Instance().Get());
}

void TournamentTutorial::SetVisual(bool shown) const {
    if (visual)
        visual->SetActive(shown);
}

void TournamentTutorial::PlayMainMenu(Callback<> callback) {
    SetVisual(true);
    Steps::SetSceneryState(Scenery::SceneryStates::Home);
    if (contestantPlayer) {
        // Set afresh on each visit to the home, so the avatar follows the player's current data.
        contestantPlayer->SetFromContestantData(ContestantData::CreatePlayerContestant());
        contestantPlayer->SetAnimatorRootMotion(false);
    }
    Steps::PlayHomeOpening(this, cameraOpening, cameraMain, std::move(callback));
    // The opponent stays out of sight until the face-off pops it up.
    if (contestantOpponent)
        contestantOpponent->Hide();
    if (const Handle<MenuHome> home = MenuHome::Instance()) {
        home->SetModeDefault(0);
        home->Show();
    }
    if (const Handle<MenuCurrency> currency = MenuCurrency::Instance())
        currency->Show(MenuCurrency::DisplayModes::Both, true);
}

void TournamentTutorial::PlayTournament(Callback<> callback) {
    // The exchange returns the old value, so the first call passes and sets the flag. A later call
    // returns here, before any event, match or callback.
    if (std::exchange(started, true))
        return;
    Steps::SetSceneryState(Scenery::SceneryStates::Tournament);
    Steps::TournamentStartEvent();
    if (const Handle<MenuHome> home = MenuHome::Instance())
        home->Hide();
    if (const Handle<MenuCurrency> currency = MenuCurrency::Instance())
        currency->Hide();
    // Uses the avatars and cameras only, so it needs no match yet.
    TakeFaceOffPlaces();
    Matches::MatchManager& manager = *Matches::MatchManager::Instance();
    Matches::Match& match = manager.LoadMatch(*manager.GetMatchTemplate());
    // Must come before PlayFaceOff, which dresses the opponent's avatar from the match's opponent
    // data.
    match.SetOpponentContestantData(CreateOpponent());
    match.SetTournament(MatchSeam());
    PlayFaceOff(std::move(callback));
}

void TournamentTutorial::PlayMatchResume() {
    Steps::SetSceneryState(Scenery::SceneryStates::Match);
    // The dressing would otherwise stand in the resumed match, as no face-off runs to hide it.
    SetVisual(false);
}

void TournamentTutorial::LoadTournamentSave(Callback<> callback) {
    // There is no bracket to rebuild, so the callback follows at once.
    if (const Handle<Scenery> scenery = Scenery::Instance())
        scenery->SetDisplayedSceneryProps(Scenery::SceneryProps::None);
    callback.Invoke();
}

bool TournamentTutorial::CanResume(const InGameSave& save) const {
    // A record without match data counts as -1 and is refused. Values 0, 1 and 2 go on to the base
    // class's check; 3 is refused here, whatever the base class would say.
    const int completed = save.matchData ? save.matchData->RoundCompleted : -1;
    return completed >= 0 && completed <= 2 && Tournament::CanResume(save);
}

void TournamentTutorial::SaveTournament() {
    const Matches::Match* match = Matches::MatchManager::Instance()->CurrentMatch();
    // Nothing is written before the first round is completed, so a player who leaves during it has
    // no new record to resume.
    if (isCompleted || !match || match->Rounds().empty() || !match->Rounds().front()->IsCompleted())
        return;
    // The match stores its own part first; the lines below add where it belongs.
    match->SaveMatchSave();
    InGameSave& save = *Game::Instance()->inGameSave;
    save.tournamentNum = Game::Player().TournamentNum();
    // The tutorial has a single match, so its number is fixed.
    save.matchNum = 0;
    // A negative round index is stored as 0.
    save.roundNum = std::max(0, match->RoundIndex());
    save.SetSaveAt();
}

void TournamentTutorial::DebugWinNextMatch() {
    const Handle<MenuHome> home = MenuHome::Instance();
    auto win = [this] {
        SetVisual(false);
        MatchCompletedEnd(ResultTypes::Win);
    };
    // With the home displayed, the win waits until it is hidden; otherwise it runs at once.
    if (home && home->IsDisplayed())
        home->Hide({this, win});
    else
        win();
}

} // namespace topsix
