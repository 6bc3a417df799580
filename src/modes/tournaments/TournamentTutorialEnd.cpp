#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/intros/MenuTransition.h"
#include "meta/screens/popups/BackgroundBlackDefault.h"
#include "modes/tournaments/MenuTournamentTicket.h"
#include "modes/tournaments/TournamentList.h"
#include "modes/tournaments/TournamentManager.h"
#include "modes/tournaments/TournamentTutorial.h"
#include "services/analytics/VorlaAnalytics.h"
#include "services/notifications/NotificationManager.h"
#include "services/publisher_sdk/LMAnalytics.h"

// The end of the tutorial's match: the ticket to the first bracket after a win, and the next level.

namespace topsix {

namespace {

PlayerSave& Player() {
    return *Game::Instance()->playerSave;
}

} // namespace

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

} // namespace topsix
