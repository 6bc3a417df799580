/*
 * Builds the whole run-up to one match as a single task sequence and starts it. The early tasks
 * set the shot and separate the pair from the field, the middle ones load the match and run the
 * face-off screen, and the last ones start the match, put the drawn layers back and invoke the
 * caller's callback. A step that depends on the face-off screen ends through a condition handed to
 * that screen, or at once when there is no screen, so the sequence goes on either way.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "framework/cameras/ManagedCamera.h"
#include "framework/core/extensions/Lists.h"
#include "framework/ui/transitions/Fade.h"
#include "match/cameras/CameraClone.h"
#include "match/contestants/Contestant.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/screens/intros/MenuRound1Searching.h"
#include "modes/tournaments/TournamentDefault.h"
#include "modes/tournaments/TournamentSteps.h"
#include "modes/tournaments/screens/MenuHideTournoisContestant.h"

#include <array>

// One match of the bracket: the shot closes in on the player and the next opponent while the rest of the field fades
// away, both strike a pose, and the countdown starts the match.

namespace topsix {

namespace {

constexpr float faceOffBlend = 1.5f;
constexpr float overlayFade = 1;
constexpr float overlayWait = 1;
// The two poses come one after the other, in an order drawn for each match.
constexpr float firstPoseLatest = 0.25f;
// The second value is a gap added to the first, not a time of its own. With 0.2 and 0.6 drawn, one
// contestant poses at 0.2 and the other at 0.8, so the later pose falls between 0.5 and 1 and the
// two are at least 0.5 apart.
constexpr float secondPoseSoonest = 0.5f, secondPoseLatest = 0.75f;

Matches::Match* Current() {
    return Matches::MatchManager::Instance()->CurrentMatch();
}

} // namespace

// The next opponent is entry 0, both in the avatars and in their data. The avatar that poses comes
// from one list and the data given to the match from the other, so the two must keep the same
// order.
void TournamentDefault::StartMatchWithOpponent(Callback<> callback) {
    Steps::DesignEvent("Start_Tournament_Stage", matchCompleted);
    const Handle<MenuRound1Searching> faceOff = MenuRound1Searching::Instance();
    const int faceOffLayer = Steps::FaceOffLayer();
    const Handle<Contestants::Contestant> opponent = contestantOpponents.empty() ? nullptr : contestantOpponents[0];
    // The opponent is fixed when the sequence is built, while the player's handle is read again at
    // each call. Either can be null, so the users test each entry.
    const auto both = [this, opponent] { return std::array{contestantPlayer, opponent}; };

    sequence = TaskSequence(this);
    sequence
        .AddTask([this, both, faceOffLayer] {
            if (cameraLoading)
                cameraLoading->Transition(faceOffBlend);
            // The camera aims halfway between the two: with the player at x = 1 and the opponent
            // at x = 5, the target goes to x = 3. Without both avatars the target stays where it
            // is.
            if (cameraTargetLoading && contestantPlayer && both()[1])
                cameraTargetLoading->SetPosition(
                    (contestantPlayer->GetObject()->Position() + both()[1]->GetObject()->Position()) * 0.5f);
            // The pair changes layer before the tournament layer stops being drawn below,
            // otherwise they would vanish with whatever is on it. A negative layer number is not
            // applied.
            for (const Handle<Contestants::Contestant>& avatar : both())
                if (avatar && faceOffLayer >= 0)
                    avatar->SetVisualLayer(faceOffLayer);
            if (const Handle<MenuHideTournoisContestant> overlay = MenuHideTournoisContestant::Instance()) {
                overlay->Show();
                // The fade and the wait that follows have the same length, so the overlay is
                // hidden just as its image has faded. Change the two constants together.
                overlay->HideRawImage(overlayFade);
            }
            Steps::SetLayerDrawn(tournamentLayer, false);
        })
        .AddWait(overlayWait)
        .AddTask([this, both] {
            if (const Handle<MenuHideTournoisContestant> overlay = MenuHideTournoisContestant::Instance())
                overlay->Hide();
            for (const Handle<Contestants::Contestant>& avatar : both())
                if (avatar)
                    avatar->Animator()->SetController(animatorControllerLoading);
            // The match is only loaded and described here; it starts after the countdown. The
            // index is the number of matches already won, so after two wins the third match gets
            // index 2.
            Matches::MatchManager& manager = *Matches::MatchManager::Instance();
            Matches::Match& match = manager.LoadMatch(*manager.GetMatchTemplate());
            if (!contestantDataOpponents.empty())
                match.SetOpponentContestantData(contestantDataOpponents[0]);
            match.SetMatchIndex(matchCompleted);
            match.SetTournament(MatchSeam());
        })
        .AddTaskCondition([this, both, faceOff](TaskCondition& step) {
            // The shadows run on their own timer and do not hold up the step.
            Tween::DelayedCall(this, Steps::shadowDelay, [both] {
                for (const Handle<Contestants::Contestant>& avatar : both())
                    if (avatar)
                        avatar->FakeShadowShow(Steps::shadowFade);
            });
            if (!faceOff)
                return step.CheckCondition();
            // The callback is taken now because the lambda below runs later, after this call and
            // its step reference are over.
            const Callback<> done = step.Condition();
            faceOff->Show({this,
                           [this, both, faceOff, done] {
                               std::array<const char*, 3> poses{"ReadyA", "ReadyB", "ReadyC"};
                               // Shuffling the three triggers and taking the first two gives the
                               // contestants different poses.
                               Shuffle(poses);
                               Random& random = Random::Global();
                               const float first = random.Range(0.f, firstPoseLatest);
                               const float second = random.Range(secondPoseSoonest, secondPoseLatest);
                               // An even draw decides who waits for the added gap. With 0.1 and
                               // 0.7, a player who comes last poses at 0.8 and the opponent at
                               // 0.1.
                               const bool playerLast = random.Value() > 0.5f;
                               const auto pose = [this](Handle<Contestants::Contestant> avatar, const char* trigger,
                                                        float delay) {
                                   Tween::DelayedCall(this, delay, [avatar, trigger] {
                                       if (avatar)
                                           avatar->Animator()->SetTrigger(trigger);
                                   });
                               };
                               pose(both()[0], poses[0], playerLast ? first + second : first);
                               pose(both()[1], poses[1], playerLast ? first : first + second);
                               // The handle is tested again because the screen may have gone since
                               // Show was called; the step then ends without a countdown.
                               if (faceOff)
                                   faceOff->PlayCountdown(done);
                               else
                                   done.Invoke();
                           }},
                          false, Fade::Create(Steps::faceOffFade));
        })
        .AddTaskCondition([this, faceOff, faceOffLayer](TaskCondition& step) {
            // The pair's layer is switched off before the match starts and comes back only in the
            // last task, once the screen has gone.
            Steps::SetLayerDrawn(faceOffLayer, false);
            if (faceOff && faceOff->CameraClone())
                faceOff->CameraClone()->UnconnectOriginalCamera(GetObject());
            if (Matches::Match* match = Current()) {
                match->InitializeMatch();
                match->StartMatch();
            }
            if (faceOff)
                faceOff->Hide(step.Condition());
            else
                step.CheckCondition();
        })
        .AddTask([this, both, faceOffLayer, callback = std::move(callback)] {
            for (const Handle<Contestants::Contestant>& avatar : both())
                if (avatar)
                    avatar->FakeShadowHide(0);
            // The bracket's visuals go before the two layers are drawn again, so they do not show
            // for a moment over the match that has begun.
            SetVisual(false);
            Steps::SetLayerDrawn(faceOffLayer, true);
            Steps::SetLayerDrawn(tournamentLayer, true);
            callback.Invoke();
        })
        .Start();
}

} // namespace topsix
