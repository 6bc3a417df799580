/*
 * Runs the end of a won bracket. The stage is set at once, then a sequence brings in the crowd and
 * shows the screens one by one, each step ending when its screen reports back. The player's
 * tournament number ties it together: it names the won tournament first, is raised and saved just
 * before the ticket, and then names the next one, which LoadNextTournament loads and plays.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "framework/cameras/ManagedCamera.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantLocomotion.h"
#include "match/game/Game.h"
#include "match/placement/PointGeneratorCircle.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/intros/MenuTransition.h"
#include "meta/screens/home/MenuHome.h"
#include "meta/screens/popups/BackgroundBlackDefault.h"
#include "meta/screens/popups/MenuRatingPopup.h"
#include "modes/tournaments/MenuTournamentTicket.h"
#include "modes/tournaments/TournamentDefault.h"
#include "modes/tournaments/TournamentList.h"
#include "modes/tournaments/TournamentManager.h"
#include "modes/tournaments/TournamentSteps.h"
#include "modes/tournaments/screens/MenuTournamentClaimPrize.h"
#include "modes/tournaments/screens/MenuTournamentVictory.h"

// The won bracket: the beaten field gathers round the player and claps, then the victory, the prize, the rating asked
// once, and the ticket to the next tournament.

namespace topsix {

namespace {

constexpr float winnerScale = 2;
/// The middle of the circle, where the winner stands.
constexpr int freePoints = 5;
constexpr float turnDelay = 0.1f;
constexpr float crowdSoonest = 0.05f, crowdLatest = 0.15f;
constexpr float victoryWait = 1;

// A screen that is missing or not displayed registers no condition. The callers therefore finish
// with CheckCondition, after their last call to this, so that a step with nothing to hide still
// ends.
template <class Screen>
void HideIfDisplayed(TaskCondition& step, const Handle<Screen>& screen) {
    if (screen && screen->IsDisplayed())
        screen->Hide(step.Condition());
}

} // namespace

void TournamentDefault::PlayWinTournament() {
    PlayerSave& player = Game::Player();
    Steps::DesignEvent("Tournament_Victory", player.TournamentNum());
    Steps::TournamentEndEvent(true);
    // This copy is taken before the number goes up. With number 3, the banner and the prize show
    // tournament 3 and the ticket shows tournament 4.
    const TournamentData won =
        TournamentManager::Instance()->TournamentList().GetTournamentData(player.TournamentNum());
    // Read once here; it decides whether the rating step is added to the sequence at all.
    const bool askRating = !player.RatingPopupDisplayed();

    Steps::HideTransition();
    SetVisual(true);
    Steps::SetSceneryState(Scenery::SceneryStates::Tournament);
    CutToVictory();
    ShowHomeTournament(true);
    if (const Handle<MenuHome> home = MenuHome::Instance())
        home->SetTournamentBanner(won);
    if (const Handle<Scenery> scenery = Scenery::Instance())
        scenery->PlayTournamentVictory();

    // The last opponent joins the beaten ones and stays inactive until his turn in the crowd.
    // IsUsable allows for this move by accepting a finished bracket with no opponent remaining.
    for (const Handle<Contestants::Contestant>& finalist : contestantOpponents)
        if (finalist) {
            finalist->Deactive();
            contestantOpponentEliminateds.push_back(finalist);
        }
    contestantOpponents.clear();

    if (contestantPlayer && playerVictoryPoint) {
        Steps::SetKinematicAt(*contestantPlayer, playerVictoryPoint->Position());
        contestantPlayer->LookAtCamera(-1);
        contestantPlayer->Animator()->SetController(animatorControllerMainMenu);
        contestantPlayer->SetAnimatorRootMotion(false);
        contestantPlayer->SetScale(winnerScale);
        contestantPlayer->HideName(Steps::nameFade);
    }

    std::vector<Vec3> crowd;
    if (pointGeneratorCircle) {
        // The random turn comes before the points are generated and read, so the crowd does not
        // stand the same way each time.
        pointGeneratorCircle->GetObject()->SetRotation(AngleAxis(Random::Global().Range(0.f, 360.f), axisUp));
        pointGeneratorCircle->Initialize();
        crowd = pointGeneratorCircle->WorldPositionPoint();
        // The first points are dropped to leave the winner room: 12 points leave 7. A circle with
        // 5 or fewer leaves none, and the minimum keeps the erase within the list.
        crowd.erase(crowd.begin(), crowd.begin() + std::min<std::size_t>(freePoints, crowd.size()));
    }

    TaskSequence victory(this);
    // The player is not in the crowd, hence the minus one. The number of beaten avatars and the
    // number of points limit it further: with 8 at the start, 7 beaten and 5 points left, 5 fans
    // appear.
    const int gathered =
        std::min<int>(numberOfContestantsAtStart - 1, static_cast<int>(contestantOpponentEliminateds.size()));
    for (int i = 0; i < gathered && i < static_cast<int>(crowd.size()); ++i)
        victory
            .AddTask([this, i, spot = crowd[i]] {
                // The list is read when the task runs, not when it is built, so it must not be
                // shortened while the crowd gathers.
                const Handle<Contestants::Contestant> fan = contestantOpponentEliminateds[i];
                if (!fan)
                    return;
                // Activation comes first, because the finalist was deactivated above.
                fan->Active();
                fan->Show();
                fan->HideName(Steps::nameFade);
                fan->Pop(Steps::popDuration);
                Steps::SetKinematicAt(*fan, spot);
                fan->Animator()->SetController(animatorControllerTournament);
                fan->Animator()->SetTrigger("Clap");
                fan->Animator()->SetFloat("ClapOffset", Random::Global().Value());
                Tween::DelayedCall(this, turnDelay, [fan] {
                    if (fan)
                        fan->LookAtCamera(-1);
                });
            })
            .AddWait(Random::Global().Range(crowdSoonest, crowdLatest));

    const Handle<MenuTournamentVictory> victoryScreen = MenuTournamentVictory::Instance();
    const Handle<MenuTournamentClaimPrize> prize = MenuTournamentClaimPrize::Instance();
    const Handle<BackgroundBlackDefault> black = BackgroundBlackDefault::Instance();
    victory.AddWait(victoryWait)
        .AddTaskCondition([victoryScreen](TaskCondition& step) {
            if (!victoryScreen)
                return step.CheckCondition();
            // The continuation is set before the screen is shown, so it is there for the first
            // tap.
            victoryScreen->SetContinueCallback(step.Condition());
            victoryScreen->Show();
        })
        .AddTaskCondition([victoryScreen](TaskCondition& step) {
            if (const Handle<Scenery> scenery = Scenery::Instance())
                scenery->StopTournamentVictory();
            HideIfDisplayed(step, victoryScreen);
            HideIfDisplayed(step, MenuHome::Instance());
            step.CheckCondition();
        })
        .AddTaskCondition([prize, black, won](TaskCondition& step) {
            // The black background stays up behind the prize, the rating and the ticket, and comes
            // down only once the next tournament has loaded.
            if (black)
                black->ShowBackground();
            if (!prize)
                return step.CheckCondition();
            prize->SetOnFinishCallback(step.Condition());
            prize->SetTournamentData(won);
            prize->Show();
        })
        .AddTaskCondition([prize](TaskCondition& step) {
            HideIfDisplayed(step, prize);
            step.CheckCondition();
        });
    if (askRating)
        victory.AddTaskCondition([](TaskCondition& step) {
            PlayerSave& record = Game::Player();
            // The flag is saved before the popup appears, so leaving the game while it is open
            // does not bring the question back.
            record.SetRatingPopupDisplayed(true);
            record.Save();
            const Handle<MenuRatingPopup> rating = MenuRatingPopup::Instance();
            if (!rating)
                return step.CheckCondition();
            const Callback<> done = step.Condition();
            // The tap only starts the hiding; the step ends when the popup has gone, or at once if
            // it no longer exists.
            rating->SetContinueCallback({rating.Get(), [rating, done] {
                                             if (rating)
                                                 rating->Hide(done);
                                             else
                                                 done.Invoke();
                                         }});
            rating->Show();
        });
    victory
        .AddTaskCondition([](TaskCondition& step) {
            PlayerSave& record = Game::Player();
            // Saved before the ticket is shown, so a player who quits on it is already on the next
            // tournament.
            record.IncrementTournamentNum(1);
            record.Save();
            const Handle<MenuTournamentTicket> ticket = MenuTournamentTicket::Instance();
            if (!ticket)
                return step.CheckCondition();
            ticket->SetTournamentData(
                TournamentManager::Instance()->TournamentList().GetTournamentData(record.TournamentNum()));
            ticket->SetOnFinishCallback(step.Condition());
            ticket->Show();
        })
        .AddTask([this] { LoadNextTournament(); })
        .Start();
}

// Without a victory camera the overview serves instead, and with neither the shot stays as it is.
void TournamentDefault::CutToVictory() const {
    if (const Handle<ManagedCamera> shot = cameraVictory ? cameraVictory : cameraTournament)
        shot->Transition(0);
}

void TournamentDefault::LoadNextTournament() const {
    // The manager outlives this level, which the load replaces.
    TournamentManager& manager = *TournamentManager::Instance();
    // The ticket and the background cover the load and are removed before the next bracket plays.
    // The callback captures only the manager, not this object. The event is sent even when there
    // is no current tournament, and carries the raised number.
    manager.LoadTournament({&manager, [&manager] {
                                if (const Handle<BackgroundBlackDefault> black = BackgroundBlackDefault::Instance())
                                    black->HideBackground();
                                if (const Handle<MenuTournamentTicket> ticket = MenuTournamentTicket::Instance())
                                    ticket->Hide();
                                if (Tournament* next = manager.CurrentTournament())
                                    next->PlayTournament({});
                                Steps::DesignEvent("Join_Tournament_Ticket", Game::Player().TournamentNum());
                            }});
}

} // namespace topsix
