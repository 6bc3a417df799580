/*
 * Decides what follows a match and carries it out. An accepted revive comes back into
 * MatchCompletedEnd as a win, so both take the same path. PlayContinueTournament changes the lists
 * and moves the avatars at once, then a task sequence shows the change over time and ends by
 * starting the next match. Both opponent lists and numberOfContestants must change together there,
 * since the next match relies on index 0.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "framework/cameras/ManagedCamera.h"
#include "framework/core/extensions/Lists.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantLocomotion.h"
#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/popups/MenuRevive.h"
#include "modes/tournaments/PointTournament.h"
#include "modes/tournaments/TournamentDefault.h"
#include "modes/tournaments/TournamentManager.h"
#include "modes/tournaments/TournamentSteps.h"
#include "modes/tournaments/screens/MenuTournamentRemaining.h"

// After a match: a win shrinks the field and the leavers walk off the podium; a loss offers the revive.

namespace topsix {

namespace {

constexpr float remainingWait = 0.5f;
constexpr float remainingCount = 3;
// Each leaver waits its own random time up to this, so that they do not all set off in step.
constexpr float walkOffLatest = 0.25f;
constexpr float walkOffDistance = 20;
constexpr float walkOffLimit = 5;
// Longer than remainingCount, so that the count has ended before the player is offered to go on.
constexpr float tapWait = 4;

} // namespace

void TournamentDefault::MatchCompletedEnd(ResultTypes result) {
    if (result == ResultTypes::Win) {
        TaskSequence(this)
            .AddTask([this] {
                // Raised before the field is shrunk, because FieldSize is computed from it. With 4
                // matches, wins 1 to 3 continue and the fourth plays the victory.
                ++matchCompleted;
                if (matchCompleted < numberOfMatch)
                    PlayContinueTournament({});
                else
                    PlayWinTournament();
            })
            .Start();
    } else if (result == ResultTypes::Lose) {
        PlayRevive();
    }
}

void TournamentDefault::PlayRevive() {
    const Handle<MenuRevive> revive = MenuRevive::Instance();
    const auto answered = [this, revive](bool revived) {
        if (revive)
            revive->Hide();
        // Returns before the events below, so a revived match is not reported as a lost
        // tournament.
        if (revived)
            return MatchCompletedEnd(ResultTypes::Win);
        Steps::DesignEvent("Game_Over", Game::Player().TournamentNum());
        Steps::TournamentEndEvent(false);
        // The same tournament again, since the number did not change, with a new level.
        TournamentManager& manager = *TournamentManager::Instance();
        // The callback is bound to the manager and captures nothing of this level, because the
        // load replaces the level.
        manager.LoadTournament({&manager, [&manager] {
                                    Steps::HideTransition();
                                    if (Tournament* next = manager.CurrentTournament())
                                        next->PlayMainMenu({});
                                }});
    };
    // Without the revive screen the loss is treated as refused.
    if (!revive)
        return answered(false);
    // The field only shrinks after a win, so a loss in the first of 4 matches gives 16 here.
    revive->SetPosition(numberOfContestants);
    revive->SetOnFinishCallback({this, answered});
    revive->Show();
}

void TournamentDefault::PlayContinueTournament(Callback<>) {
    Steps::HideTransition();
    SetVisual(true);
    Steps::SetSceneryState(Scenery::SceneryStates::Tournament);
    if (cameraTournament)
        cameraTournament->Transition(0);

    // The old size is still stored while FieldSize already counts the new win: after the first of
    // 4 wins, before is 16, after is 8 and leaving is 8.
    const int before = numberOfContestants;
    const int after = FieldSize();
    const int leaving = before - after;
    std::vector<int> candidates;
    // Index 0, the beaten opponent, is left out of the draw because it leaves in any case. With 16
    // contestants the opponents are 0 to 14, so 1 to 14 can be drawn.
    for (int i = 1; i <= before - 2; ++i)
        candidates.push_back(i);
    Shuffle(candidates);
    // One place is kept for the beaten opponent: of 8 leavers 7 are drawn, and 7 opponents remain
    // with the player.
    candidates.resize(std::clamp(leaving - 1, 0, static_cast<int>(candidates.size())));
    candidates.push_back(0);

    // From the last index down, so that removing keeps the indices before it; the beaten opponent leaves last.
    std::vector<Handle<Contestants::Contestant>> leavers;
    for (int index = before - 2; index >= 0; --index) {
        if (std::ranges::find(candidates, index) == candidates.end() ||
            index >= static_cast<int>(contestantOpponents.size()))
            continue;
        leavers.push_back(contestantOpponents[index]);
        contestantOpponentEliminateds.push_back(contestantOpponents[index]);
        contestantOpponents.erase(contestantOpponents.begin() + index);
        // The record goes with its avatar, so that the two lists keep matching index by index.
        contestantDataOpponents.erase(contestantDataOpponents.begin() + index);
    }

    numberOfContestants = after;
    const std::vector<Vec3> spots = pointTournament->PointQualifieds(after);
    const std::vector<Vec3> exits = pointTournament->PointEliminateds(after);
    if (contestantPlayer)
        contestantPlayer->GetObject()->SetPosition(spots[0]);
    // The first spot is the player's, so opponent i takes spot i + 1, and the next opponent, now
    // at index 0, stands at the second.
    for (int i = 0; i + 1 < after && i < static_cast<int>(contestantOpponents.size()); ++i)
        if (contestantOpponents[i])
            contestantOpponents[i]->GetObject()->SetPosition(spots[i + 1]);
    for (int j = 0; j < leaving && j < static_cast<int>(leavers.size()); ++j)
        if (leavers[j])
            leavers[j]->GetObject()->SetPosition(exits[j]);
    ShowHomeTournament(true);

    TaskSequence(this)
        .AddWait(remainingWait)
        .AddTask([this, before, after, leavers] {
            if (const Handle<MenuTournamentRemaining> remaining = MenuTournamentRemaining::Instance()) {
                remaining->Show();
                remaining->SetRemainingCount(before, after, remainingCount);
            }
            for (const Handle<Contestants::Contestant>& leaver : leavers) {
                if (!leaver)
                    continue;
                leaver->Animator()->SetController(animatorControllerTournament);
                leaver->ContestantLocomotion()->SetMode(Contestants::ContestantLocomotion::Modes::Physics);
                Tween::DelayedCall(this, Random::Global().Range(0.f, walkOffLatest), [leaver] {
                    // The avatar may be gone by the time the delay has passed, so the handle is
                    // tested again here and once more when the walk ends.
                    if (!leaver)
                        return;
                    const SceneObject& at = *leaver->GetObject();
                    const Vec3 from = at.Position();
                    // Each leaves by the side it stands on: at x = 3 it walks 20 along the right
                    // axis, at x = -3 or exactly 0 the other way. The small random shift forward
                    // or back spreads the paths.
                    const float side = from.x > 0 ? 1.f : -1.f;
                    const Vec3 exit =
                        from + axisRight * (walkOffDistance * side) + axisForward * Random::Global().Range(-1.f, 1.f);
                    // The avatar is only deactivated, since the victory gathers the beaten field
                    // around the player again.
                    leaver->ContestantLocomotion()->MoveToPosition(exit, walkOffLimit, {leaver.Get(), [leaver] {
                                                                                            if (leaver)
                                                                                                leaver->Deactive();
                                                                                        }});
                });
            }
        })
        .AddWait(tapWait)
        .AddTaskCondition([](TaskCondition& step) {
            const Handle<MenuTournamentRemaining> remaining = MenuTournamentRemaining::Instance();
            // Nobody could tap without this screen, so the step is passed at once; otherwise the
            // sequence would wait here for good.
            if (!remaining)
                return step.CheckCondition();
            remaining->DisplayTapToContinue();
            remaining->SetContinueCallback(step.Condition());
        })
        .AddTaskCondition([](TaskCondition& step) { Steps::HideBracketScreens(step); })
        .AddTask([this] { StartMatchWithOpponent({}); })
        .Start();
}

} // namespace topsix
