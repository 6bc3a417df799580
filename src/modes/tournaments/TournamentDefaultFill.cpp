/*
 * Plays the filling of the bracket once, up to the start of its first match. Two openings feed one
 * sequence: the home avatar glides to its spot, or the player is put there directly. From then on
 * the path is shared: the player's name, one opponent per interval, the wait for the player to
 * continue, the hiding of the screens, and StartMatchWithOpponent. Spot 0 belongs to the player
 * and spot i + 1 to opponent i, so the list of spots must cover the whole field.
 */
#include "engine/animation/Animator.h"
#include "engine/tween/ObjectTweens.h"
#include "framework/cameras/ManagedCamera.h"
#include "framework/cameras/VorlaCamera.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantLocomotion.h"
#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/home/MenuHome.h"
#include "modes/tournaments/PointTournament.h"
#include "modes/tournaments/TournamentDefault.h"
#include "modes/tournaments/TournamentSteps.h"
#include "modes/tournaments/screens/MenuTournamentSearching.h"
#include "services/remote_config/RemoteConfigList.h"
#include "services/remote_config/VorlaRemoteConfig.h"

// Filling the field: from the home's Play, or from a ticket, the opponents come up one after another on their spots.

namespace topsix {

namespace {

// From the home's avatar to the player's spot.
constexpr float homeToSpot = 0.5f;
constexpr float homeModeBlend = 0.8f;
constexpr float overviewBlendFromHome = 5;
// After a ticket: a cut to the opening shot, then the overview.
constexpr float ticketWait = 0.1f;
constexpr float overviewBlendFromTicket = 1;
constexpr float nameWait = 0.5f;
constexpr float completedWait = 0.5f;
constexpr float completedMode = 0.5f;

/// The interval's factor of the remote setting: the first bracket always fills at its own pace.
float FastFactor() {
    // The result multiplies the waits, so a value below 1 speeds the filling up. Without a remote
    // configuration it is 1.
    const Handle<VorlaRemoteConfig> remote = VorlaRemoteConfig::Instance();
    return remote && Game::Player().TournamentNum() > 1 ? remote->RemoteConfigs().FastMenuFactor() : 1.f;
}

Handle<MenuTournamentSearching> Searching() {
    return MenuTournamentSearching::Instance();
}

/// Facing the main camera, upright.
Quat FacingCamera(Vec3 from) {
    const Handle<VorlaCamera> camera = VorlaCamera::Existing();
    if (!camera || !camera->camera)
        return Quat(1, 0, 0, 0);
    Vec3 direction = camera->camera->GetObject()->Position() - from;
    // Dropping the height keeps the avatar from leaning. For a spot at the origin and a camera at
    // (3, 5, 4), the direction is (3, 0, 4), normalized to (0.6, 0, 0.8). A camera straight above
    // leaves a zero vector, which has no direction, hence the identity rotation.
    direction.y = 0;
    return glm::length(direction) > 0 ? LookRotation(Normalized(direction)) : Quat(1, 0, 0, 0);
}

} // namespace

void TournamentDefault::PlayTournament(Callback<>) {
    // The flag is set and its old value tested in one go, so a second call returns before it can
    // replace the running sequence.
    if (std::exchange(started, true))
        return;
    SetVisual(true);
    Steps::SetSceneryState(Scenery::SceneryStates::Tournament);
    const int field = numberOfContestants;
    const std::vector<Vec3> spots = pointTournament->PointQualifieds(field);
    const Handle<MenuHome> home = MenuHome::Instance();

    sequence = TaskSequence(this);
    // Coming from the home without an avatar takes the other branch, since there is nothing to
    // move.
    if (fromMainMenu && contestantPlayer) {
        sequence.AddTask([this, home, field, spot = spots[0]] {
            if (const Handle<MenuCurrency> currency = MenuCurrency::Instance())
                currency->Hide();
            if (home) {
                home->SetModeTournament(homeModeBlend);
                home->SetRewardedButtonsDisplay(false);
            }
            if (const Handle<MenuTournamentSearching> searching = Searching()) {
                searching->Show();
                // The count starts at 1 because the player is part of the field.
                searching->UpdateSearch(1, field);
                searching->SetModeSearch(0);
            }
            Contestants::Contestant& player = *contestantPlayer;
            player.Animator()->SetController(animatorControllerTournament);
            const Handle<SceneObject> avatar = player.GetObject();
            TweenPosition(avatar, spot, homeToSpot).SetEase(Ease::InOutSine);
            TweenRotation(avatar, FacingCamera(spot), homeToSpot).SetEase(Ease::InOutSine);
            player.SetAnimatorRootMotion(false, homeToSpot);
            player.AnimateScale(1, homeToSpot);
            // The timer lasts as long as the tweens, so the avatar is fixed exactly on the spot
            // when they end. The handle is tested again since the avatar may be gone by then.
            Tween::DelayedCall(this, homeToSpot, [this, spot] {
                if (contestantPlayer)
                    Steps::SetKinematicAt(*contestantPlayer, spot);
            });
            if (cameraTournament)
                cameraTournament->Transition(overviewBlendFromHome);
        });
    } else {
        PlacePlayerAtSpot(spots[0]);
        ShowHomeTournament(false);
        if (const Handle<MenuTournamentSearching> searching = Searching()) {
            searching->Show();
            searching->UpdateSearch(1, field);
        }
        // This branch acts at once, before the sequence starts: the cut must be in place when the
        // blend to the overview begins from it.
        if (cameraOpening)
            cameraOpening->Transition(0);
        sequence.AddWait(ticketWait).AddTask([this] {
            if (cameraTournament)
                cameraTournament->Transition(overviewBlendFromTicket);
        });
    }

    sequence.AddWait(nameWait).AddTask([this] { ShowPlayerName(); });
    const float factor = FastFactor();
    // For a field of 8, i runs from 0 to 6, the spots from 1 to 7 and the displayed count from 2
    // to 8. The curve is read from 0 to 0.75, never at 1; the cast matters, as integer division
    // would give 0 each time. The waits are worked out here, while the sequence is built.
    for (int i = 0; i + 1 < field; ++i)
        sequence
            .AddTask([this, i, field, spot = spots[i + 1]] {
                ShowOpponent(i, spot);
                if (const Handle<MenuTournamentSearching> searching = Searching())
                    searching->UpdateSearch(i + 2, field);
            })
            .AddWait(spawnOpponentEvery * spawnOpponentCurve.Evaluate(static_cast<float>(i) / field) * factor);
    sequence.AddWait(completedWait)
        .AddTaskCondition([](TaskCondition& step) {
            const Handle<MenuTournamentSearching> searching = Searching();
            if (!searching)
                return step.CheckCondition();
            searching->SetModeCompleted(completedMode);
            // The step lasts until the screen reports that the player continues.
            searching->SetContinueCallback(step.Condition());
        })
        .AddTaskCondition([](TaskCondition& step) { Steps::HideBracketScreens(step); })
        .AddTaskCondition([this](TaskCondition& step) {
            Steps::TournamentStartEvent();
            StartMatchWithOpponent(step.Condition());
        })
        .Start();
}

} // namespace topsix
