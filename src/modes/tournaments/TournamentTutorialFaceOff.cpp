/*
 * Plays the passage from the home to the match as one sequence. TakeFaceOffPlaces starts the
 * camera blend and prepares the avatars; PlayFaceOff then walks the player over, pops up the
 * opponent, shows the face-off screen, sets the match up behind it, counts down and starts the
 * first round. The match must be loaded, with its opponent set, before the sequence begins. Each
 * step copes with a missing screen, match or avatar by passing over its part, so the final
 * callback is still reached.
 */
#include "engine/animation/Animator.h"
#include "engine/tween/ObjectTweens.h"
#include "framework/cameras/ManagedCamera.h"
#include "framework/ui/transitions/Fade.h"
#include "match/cameras/CameraClone.h"
#include "match/contestants/Contestant.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/screens/intros/MenuRound1Searching.h"
#include "modes/tournaments/TournamentSteps.h"
#include "modes/tournaments/TournamentTutorial.h"

// The tutorial's match: from the home's Play through the face-off to the start of the first round.

namespace topsix {

namespace {

// The walk and the blend to the face-off's shot, and the player's pose.
constexpr float walkDuration = 0.8f;
// As long as the face-off's fade of 1, so the pose begins as the screen is fully in.
constexpr float readyDelay = 1;

} // namespace

// The blend takes as long as the walk, so shot and player arrive together.
void TournamentTutorial::TakeFaceOffPlaces() {
    if (cameraLoading)
        cameraLoading->Transition(walkDuration);
    const int layer = Steps::FaceOffLayer();
    for (const Handle<Contestants::Contestant>& avatar : {contestantPlayer, contestantOpponent}) {
        if (!avatar)
            continue;
        // Without the face-off screen the layer is -1 and the avatars keep their own.
        if (layer >= 0)
            avatar->SetVisualLayer(layer);
        if (animatorControllerLoading)
            avatar->Animator()->SetController(animatorControllerLoading);
    }
}

void TournamentTutorial::PlayFaceOff(Callback<> callback) {
    // Read once and kept, so that the hiding and the later showing concern the same layer even if
    // the screen has gone by then.
    const int layer = Steps::FaceOffLayer();
    // Match and screen are looked up anew in each step instead of being held across the waits.
    const auto current = [] { return Matches::MatchManager::Instance()->CurrentMatch(); };
    const auto faceOff = [] { return MenuRound1Searching::Instance(); };
    // Held in the member, so the running sequence belongs to the level.
    sequence = TaskSequence(this);
    sequence
        .AddTask([this] {
            if (!contestantPlayer || !contestantPlayerLoadingTarget)
                return;
            const Handle<SceneObject> avatar = contestantPlayer->GetObject();
            // The tweens only start here; the wait after this task lets them finish before the
            // opponent appears.
            TweenPosition(avatar, contestantPlayerLoadingTarget->Position(), walkDuration).SetEase(Ease::InOutSine);
            TweenRotation(avatar, contestantPlayerLoadingTarget->Rotation(), walkDuration).SetEase(Ease::InOutSine);
            contestantPlayer->SetAnimatorRootMotion(false, walkDuration);
        })
        .AddWait(walkDuration)
        .AddTask([this, current] {
            if (!contestantOpponent || !current())
                return;
            // Dressed before it is shown, so no earlier look is seen.
            contestantOpponent->SetFromContestantData(current()->OpponentContestantData());
            contestantOpponent->Show();
            contestantOpponent->Pop(Steps::popDuration);
        })
        .AddTaskCondition([this, faceOff](TaskCondition& step) {
            // Both delayed calls run beside the step and don't hold it up. The shadows start at
            // 0.5 and take 0.5, so they are complete at 1, together with the screen's fade.
            Tween::DelayedCall(this, Steps::shadowDelay, [this] {
                for (const Handle<Contestants::Contestant>& avatar : {contestantPlayer, contestantOpponent})
                    if (avatar)
                        avatar->FakeShadowShow(Steps::shadowFade);
            });
            Tween::DelayedCall(this, readyDelay, [this] {
                if (contestantPlayer)
                    contestantPlayer->Animator()->SetTrigger("ReadyC");
            });
            const Handle<MenuRound1Searching> screen = faceOff();
            // Ends the step at once; the delayed calls above still come.
            if (!screen)
                return step.CheckCondition();
            screen->Show({}, false, Fade::Create(Steps::faceOffFade));
            screen->PlaySearchOpponent(step.Condition());
        })
        .AddTask([this, current, faceOff, layer] {
            if (contestantOpponent)
                contestantOpponent->Animator()->SetTrigger("ReadyA");
            // The clone keeps the face-off in view while the main camera moves on to the match.
            Steps::SetLayerDrawn(layer, false);
            if (const Handle<MenuRound1Searching> screen = faceOff(); screen && screen->CameraClone())
                screen->CameraClone()->UnconnectOriginalCamera(GetObject());
            // The match is set up while the face-off covers it, and started only after the
            // countdown.
            if (current())
                current()->InitializeMatch();
        })
        .AddTaskCondition([faceOff](TaskCondition& step) {
            if (const Handle<MenuRound1Searching> screen = faceOff())
                screen->PlayCountdown(step.Condition());
            else
                step.CheckCondition();
        })
        .AddTaskCondition([current, faceOff](TaskCondition& step) {
            // Started before the screen goes, so play is already under way as the face-off is
            // hidden.
            if (current())
                current()->StartMatch();
            if (const Handle<MenuRound1Searching> screen = faceOff())
                screen->Hide(step.Condition());
            else
                step.CheckCondition();
        })
        .AddTask([this, layer, callback = std::move(callback)] {
            // The screen is hidden by now, so the avatars can be put away unseen.
            for (const Handle<Contestants::Contestant>& avatar : {contestantPlayer, contestantOpponent})
                if (avatar)
                    avatar->FakeShadowHide(0);
            SetVisual(false);
            // Balances the hiding above. It follows SetVisual, so the main camera doesn't get the
            // avatars back in view.
            Steps::SetLayerDrawn(layer, true);
            callback.Invoke();
        })
        .Start();
}

} // namespace topsix
