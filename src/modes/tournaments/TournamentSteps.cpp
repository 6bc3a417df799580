/*
 * Small steps from which the tournament flows are built. They hold no state of their own: each
 * call looks up the screen, camera or scenery it works on, and mostly passes over one that is
 * absent. Steps that take time report through a TaskCondition or a callback, and they report as
 * well when there is nothing to wait for, so that a sequence doesn't stall. The start and end
 * events read the player's tournament number at the moment of the call.
 */
#include "modes/tournaments/TournamentSteps.h"

#include "framework/cameras/ManagedCamera.h"
#include "framework/cameras/VorlaCamera.h"
#include "framework/core/tasks/TaskSequence.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantLocomotion.h"
#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/intros/MenuRound1Searching.h"
#include "match/screens/intros/MenuTransition.h"
#include "meta/screens/home/MenuHome.h"
#include "modes/tournaments/screens/MenuTournamentRemaining.h"
#include "modes/tournaments/screens/MenuTournamentSearching.h"
#include "services/analytics/VorlaAnalytics.h"
#include "services/publisher_sdk/LMAnalytics.h"

namespace topsix::TournamentSteps {

namespace {

// The home's opening shot, then the blend to the home shot.
constexpr float openingWait = 0.1f;
constexpr float openingBlend = 1;

// Takes a condition from the step only for a screen that is displayed; one that is absent or
// already hidden adds nothing to wait for.
template <class Screen>
void HideDisplayed(TaskCondition& step) {
    if (const Handle<Screen> screen = Screen::Instance(); screen && screen->IsDisplayed())
        screen->Hide(step.Condition());
}

} // namespace

void SetSceneryState(Scenery::SceneryStates state) {
    if (const Handle<Scenery> scenery = Scenery::Instance()) {
        scenery->SetSceneryState(state);
        // A match keeps the props it has; the other states clear them after the switch.
        if (state != Scenery::SceneryStates::Match)
            scenery->SetDisplayedSceneryProps(Scenery::SceneryProps::None);
    }
}

// The avatar must have a locomotion, which is used here unchecked.
void SetKinematicAt(Contestants::Contestant& avatar, Vec3 spot) {
    Contestants::ContestantLocomotion& walker = *avatar.ContestantLocomotion();
    if (walker.IsActivated())
        walker.SetMode(Contestants::ContestantLocomotion::Modes::Kinematic);
    else
        walker.Activate(Contestants::ContestantLocomotion::Modes::Kinematic);
    // Placed last, once the walker is kinematic in either branch.
    walker.SetAtPosition(spot);
}

void PlayHomeOpening(const Tracked* owner, const Handle<ManagedCamera>& opening, const Handle<ManagedCamera>& main,
                     Callback<> callback) {
    // A duration of 0 makes this a cut, so the blend below starts from the opening shot.
    if (opening)
        opening->Transition(0);
    TaskSequence(owner)
        .AddWait(openingWait)
        .AddTaskCondition([main](TaskCondition& step) {
            // The handle is captured by value, since this step runs after the function has
            // returned.
            if (main)
                main->Transition(openingBlend, step.Condition());
            else
                step.CheckCondition();
        })
        .AddTask([callback = std::move(callback)] { callback.Invoke(); })
        .Start();
}

int FaceOffLayer() {
    const Handle<MenuRound1Searching> faceOff = MenuRound1Searching::Instance();
    return faceOff ? faceOff->RenderLayer() : -1;
}

void SetLayerDrawn(int layer, bool drawn) {
    const Handle<VorlaCamera> camera = VorlaCamera::Existing();
    // Takes the -1 of FaceOffLayer as it comes, so callers needn't test for a missing face-off
    // screen.
    if (layer < 0 || !camera)
        return;
    if (drawn)
        camera->AddManagedCullingMask({layer});
    else
        camera->RemoveManagedCullingMask({layer});
}

void HideTransition() {
    if (const Handle<MenuTransition> cover = MenuTransition::Instance(); cover && cover->IsShownOrAlmost())
        cover->Hide();
}

void HideBracketScreens(TaskCondition& step) {
    HideDisplayed<MenuTournamentSearching>(step);
    HideDisplayed<MenuTournamentRemaining>(step);
    HideDisplayed<MenuHome>(step);
    // Needed when none of the three was displayed: no condition was taken then, and this lets the
    // step end.
    step.CheckCondition();
}

void DesignEvent(const std::string& name, int value) {
    LMAnalytics::NewDesignEvent(name, {{"value", std::to_string(value)}});
}

void TournamentStartEvent() {
    VorlaAnalytics::Instance()
        ->EventCustom("Tournament_start")
        .AddParameter("Tournament_num", Game::Player().TournamentNum())
        .Send();
}

void TournamentEndEvent(bool victory) {
    VorlaAnalytics::Instance()
        ->EventCustom("Tournament_end")
        .AddParameter("Victory", victory ? 1 : 0)
        .AddParameter("Tournament_num", Game::Player().TournamentNum())
        .Send();
}

} // namespace topsix::TournamentSteps
