#include "modes/tournaments/TournamentTutorial.h"

#include "engine/core/Random.h"
#include "framework/localization/elements/ElementKinds.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/Round.h"
#include "match/saves/InGameSave.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/intros/MenuTransition.h"
#include "match/stage/Scenery.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/home/MenuHome.h"
#include "meta/screens/popups/BackgroundBlackDefault.h"
#include "modes/tournaments/MenuTournamentTicket.h"
#include "modes/tournaments/TournamentList.h"
#include "modes/tournaments/TournamentManager.h"
#include "services/analytics/VorlaAnalytics.h"
#include "services/notifications/NotificationManager.h"
#include "services/publisher_sdk/LMAnalytics.h"

namespace topsix {

namespace {

PlayerSave& Player() {
    return *Game::Instance()->playerSave;
}

void SetSceneryState(Scenery::SceneryStates state) {
    if (const Handle<Scenery> scenery = Scenery::Instance()) {
        scenery->SetSceneryState(state);
        if (state != Scenery::SceneryStates::Match)
            scenery->SetDisplayedSceneryProps(Scenery::SceneryProps::None);
    }
}

/// The tutorial's opponent: a random name of the locale, the first opponent colour and the default skin.
std::shared_ptr<ContestantData> CreateOpponent() {
    const Settings& settings = *Settings::Instance();
    auto opponent = std::make_shared<ContestantData>();
    const std::vector<std::string>& names = settings.playerNames->GetCurrent();
    if (!names.empty())
        opponent->name = names[Random::Global().Range(0, int(names.size()) - 1)];
    opponent->type = ContestantTypes::Opponent;
    opponent->contestantColor = settings.opponentContestantColors.front();
    return opponent;
}

} // namespace

Handle<TournamentTutorial> TournamentTutorial::Instance() {
    return dynamic_cast<TournamentTutorial*>(Tournament::Instance().Get());
}

void TournamentTutorial::SetVisual(bool shown) const {
    if (visual)
        visual->SetActive(shown);
}

void TournamentTutorial::PlayMainMenu(Callback<> callback) {
    SetVisual(true);
    SetSceneryState(Scenery::SceneryStates::Home);
    if (const Handle<MenuHome> home = MenuHome::Instance()) {
        home->SetModeDefault(0);
        home->Show();
    }
    if (const Handle<MenuCurrency> currency = MenuCurrency::Instance())
        currency->Show(MenuCurrency::DisplayModes::Both, true);
    TaskSequence(this).AddWait(0.1f).AddTask([callback = std::move(callback)] { callback.Invoke(); }).Start();
}

void TournamentTutorial::PlayTournament(Callback<>) {
    // One match a level: a second press while it starts changes nothing.
    if (std::exchange(started, true))
        return;
    SetSceneryState(Scenery::SceneryStates::Tournament);
    VorlaAnalytics::Instance()
        ->EventCustom("Tournament_start")
        .AddParameter("Tournament_num", Player().TournamentNum())
        .Send();
    if (const Handle<MenuHome> home = MenuHome::Instance())
        home->Hide();
    if (const Handle<MenuCurrency> currency = MenuCurrency::Instance())
        currency->Hide();

    Matches::MatchManager& manager = *Matches::MatchManager::Instance();
    Matches::Match& match = manager.LoadMatch(*manager.GetMatchTemplate());
    match.SetOpponentContestantData(CreateOpponent());
    match.SetTournament(MatchSeam());
    sequence = TaskSequence(this);
    sequence.AddWait(0.8f)
        .AddTask([this] {
            Matches::Match* current = Matches::MatchManager::Instance()->CurrentMatch();
            if (!current)
                return;
            current->InitializeMatch();
            current->StartMatch();
            SetVisual(false);
        })
        .Start();
}

void TournamentTutorial::PlayMatchResume() {
    SetSceneryState(Scenery::SceneryStates::Match);
    SetVisual(false);
}

void TournamentTutorial::LoadTournamentSave(Callback<> callback) {
    if (const Handle<Scenery> scenery = Scenery::Instance())
        scenery->SetDisplayedSceneryProps(Scenery::SceneryProps::None);
    callback.Invoke();
}

void TournamentTutorial::SaveTournament() {
    const Matches::Match* match = Matches::MatchManager::Instance()->CurrentMatch();
    if (isCompleted || !match || match->Rounds().empty() || !match->Rounds().front()->IsCompleted())
        return;
    match->SaveMatchSave();
    InGameSave& save = *Game::Instance()->inGameSave;
    save.tournamentNum = Player().TournamentNum();
    save.matchNum = 0;
    save.roundNum = std::max(0, match->RoundIndex());
    save.SetSaveAt();
}

void TournamentTutorial::MatchCompletedStart(ResultTypes result, Callback<> callback) {
    isCompleted = true;
    const bool won = result == ResultTypes::Win;
    VorlaAnalytics::Instance()
        ->EventCustom("Tournament_end")
        .AddParameter("Victory", won ? 1 : 0)
        .AddParameter("Tournament_num", Player().TournamentNum())
        .Send();
    if (!won)
        return callback.Invoke();
    Player().IncrementTournamentNum(1);
    Player().Save();
    if (const Handle<NotificationManager> notifications = NotificationManager::Existing())
        notifications->SetNotifications(NotificationQueueTypes::DailyChallenge);

    const Handle<MenuTournamentTicket> ticket = MenuTournamentTicket::Instance();
    const TournamentData next =
        TournamentManager::Instance()->TournamentList().GetTournamentData(Player().TournamentNum());
    TaskSequence(this)
        .AddTaskCondition([ticket, next](TaskCondition& step) {
            if (const Handle<BackgroundBlackDefault> black = BackgroundBlackDefault::Instance())
                black->ShowBackground();
            ticket->SetTournamentData(next);
            ticket->SetOnFinishCallback(step.Condition());
            ticket->Show();
        })
        .AddTaskCondition([ticket](TaskCondition& step) { ticket->Hide(step.Condition()); })
        .AddTask([callback = std::move(callback)] { callback.Invoke(); })
        .Start();
}

void TournamentTutorial::MatchCompletedEnd(ResultTypes result) {
    if (result != ResultTypes::Win && result != ResultTypes::Lose)
        return;
    // The manager outlives this level, which the load replaces.
    TournamentManager& manager = *TournamentManager::Instance();
    manager.LoadTournament({&manager, [&manager, result] {
                                // The match may leave its cover up; the next level takes it down.
                                if (const Handle<MenuTransition> cover = MenuTransition::Instance();
                                    cover && cover->IsShownOrAlmost())
                                    cover->Hide();
                                Tournament* next = manager.CurrentTournament();
                                if (!next)
                                    return;
                                if (result == ResultTypes::Lose)
                                    return next->PlayMainMenu({});
                                if (const Handle<BackgroundBlackDefault> black = BackgroundBlackDefault::Instance())
                                    black->HideBackground();
                                next->PlayTournament({});
                                LMAnalytics::NewDesignEvent("Join_Tournament_Ticket",
                                                            {{"value", std::to_string(Player().TournamentNum())}});
                            }});
}

void TournamentTutorial::DebugWinNextMatch() {
    const Handle<MenuHome> home = MenuHome::Instance();
    auto win = [this] {
        SetVisual(false);
        MatchCompletedEnd(ResultTypes::Win);
    };
    if (home && home->IsDisplayed())
        home->Hide({this, win});
    else
        win();
}

} // namespace topsix
