/*
 * Closes the tutorial in two stages. MatchCompletedStart reports the result and, after a win,
 * moves the player's tournament number on, saves it and shows the ticket for the next entry.
 * MatchCompletedEnd then loads whatever entry the number now points to, so a win leads to the next
 * tournament and a loss to the same one again. The black background raised with the ticket stays
 * up across the load and is taken down in the new level.
 */
#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "meta/screens/popups/BackgroundBlackDefault.h"
#include "modes/tournaments/MenuTournamentTicket.h"
#include "modes/tournaments/TournamentList.h"
#include "modes/tournaments/TournamentManager.h"
#include "modes/tournaments/TournamentSteps.h"
#include "modes/tournaments/TournamentTutorial.h"
#include "services/notifications/NotificationManager.h"

// The end of the tutorial's match: the ticket to the first bracket after a win, and the next level.

namespace topsix {

void TournamentTutorial::MatchCompletedStart(ResultTypes result, Callback<> callback) {
    // Set for wins and losses alike, so SaveTournament writes no record of a finished match.
    isCompleted = true;
    const bool won = result == ResultTypes::Win;
    // Sent before the number moves on, so the event carries the tournament that has just ended.
    Steps::TournamentEndEvent(won);
    if (!won)
        return callback.Invoke();
    Game::Player().IncrementTournamentNum(1);
    Game::Player().Save();
    if (const Handle<NotificationManager> notifications = NotificationManager::Existing())
        notifications->SetNotifications(NotificationQueueTypes::DailyChallenge);

    const Handle<MenuTournamentTicket> ticket = MenuTournamentTicket::Instance();
    // Read after the increment: a win at number 0 shows entry 1. It is a copy, which the delayed
    // steps below can keep.
    const TournamentData next =
        TournamentManager::Instance()->TournamentList().GetTournamentData(Game::Player().TournamentNum());
    TaskSequence(this)
        .AddTaskCondition([ticket, next](TaskCondition& step) {
            if (const Handle<BackgroundBlackDefault> black = BackgroundBlackDefault::Instance())
                black->ShowBackground();
            ticket->SetTournamentData(next);
            // Set before Show, so that the ticket's finish can't be missed.
            ticket->SetOnFinishCallback(step.Condition());
            ticket->Show();
        })
        .AddTaskCondition([ticket](TaskCondition& step) { ticket->Hide(step.Condition()); })
        .AddTask([callback = std::move(callback)] { callback.Invoke(); })
        .Start();
}

void TournamentTutorial::MatchCompletedEnd(ResultTypes result) {
    // Other results load nothing and leave the level as it is.
    if (result != ResultTypes::Win && result != ResultTypes::Lose)
        return;
    // The manager outlives this level, which the load replaces.
    TournamentManager& manager = *TournamentManager::Instance();
    // The callback is bound to the manager and captures nothing of this level, which may be gone
    // when it runs.
    manager.LoadTournament({&manager, [&manager, result] {
                                // The match may leave its cover up; the next level takes it down.
                                Steps::HideTransition();
                                Tournament* next = manager.CurrentTournament();
                                if (!next)
                                    return;
                                // The number did not change on a loss, so this is the same entry,
                                // offered from its home screen.
                                if (result == ResultTypes::Lose)
                                    return next->PlayMainMenu({});
                                // Balances the ShowBackground made with the ticket.
                                if (const Handle<BackgroundBlackDefault> black = BackgroundBlackDefault::Instance())
                                    black->HideBackground();
                                next->PlayTournament({});
                                // The number is already that of the tournament being joined.
                                Steps::DesignEvent("Join_Tournament_Ticket", Game::Player().TournamentNum());
                            }});
}

} // namespace topsix
