/*
 * Stages the daily challenge's entry panel with task sequences and tweens, and a smaller popup
 * that asks the same yes or no question. ShowLoading resets the panel, plays the reveal and keeps
 * a callback, which the play and close buttons answer with true or false. The buttons do not hide
 * the panel: that takes a later call to HideLoadingPlay or HideLoadingClose. The fast pair reuses
 * the same parts as a plain cover with a loading bar. A sequence is destroyed before its successor
 * is built, so that two never drive the same parts.
 */
#include "modes/daily_challenge/screens/MenuDailyChallengeEntry.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Checker.h"
#include "engine/core/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/ui/transitions/Fade.h"
#include "framework/ui/transitions/Immediate.h"
#include "framework/ui/widgets/LoadingBar.h"
#include "match/contestants/Contestant.h"
#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/popups/PopupAvatar.h"
#include "services/notifications/NotificationManager.h"

#include <fmt/format.h>

namespace topsix {

namespace {

constexpr const char* placementPlay = "DailyChallengePlay";
/// The container's height once the reveal has made room below it.
constexpr float containerHeight = 400, fastInset = 100;
// riseFrom is the distance below their places from which avatar and bubble start; the pointing
// values are seconds.
constexpr float riseFrom = 250, pointingFirst = 0.5f, pointingMin = 3, pointingMax = 8;
// The fake loads are seconds for the bar to run, set without regard to how far the real loading
// has come. circleEnd is a scale.
constexpr float closeFade = 0.5f, circleEnd = 2, fakeLoad = 2, fakeFastLoad = 3;

void SetLive(CanvasGroup& group, bool live) {
    group.interactable = live;
    group.blocksPointers = live;
}

// Stops a running fade first, so that the alpha set here stays.
void SetShown(CanvasGroup& group, bool shown) {
    Tween::KillAllOf(&group);
    group.alpha = shown ? 1.f : 0.f;
    SetLive(group, shown);
}

Ref<TransitionBase> Instant() {
    return std::make_shared<Immediate>();
}

} // namespace

// The state is read as the panel shows, and a duration of 0 puts the right button up with no
// animation.
void MenuDailyChallengeLoading::OnShowStart() {
    Ui::OnShowStart();
    dailyChallengeFreeAvailable = Game::Player().DailyChallengeFreeAvailable();
    SetPlayButtons(dailyChallengeFreeAvailable, 0);
}

// The pointing loop starts itself anew after each gesture, so without this kill it would run on
// behind a hidden panel.
void MenuDailyChallengeLoading::OnHideEnd() {
    Ui::OnHideEnd();
    taskSequenceShowLoading.Destroy();
    animationPointingLoop.Kill();
}

// Works just while the panel is shown and the free play is still to come. The counter shows whole
// minutes: 125 left read as "02" and "05". Below one whole minute the free button takes over, so
// "00" and "00" never show together.
void MenuDailyChallengeLoading::OnFrame() {
    if (!IsDisplayed() || dailyChallengeFreeAvailable)
        return;
    dailyChallengeFreeAvailableIn = Game::Player().DailyChallengeFreeAvailableIn();
    if (dailyChallengeFreeAvailableIn / platform::ticksPerMinute > 0) {
        const long long minutes = dailyChallengeFreeAvailableIn / platform::ticksPerMinute;
        counterNextFreeTextHours->SetText(fmt::format("{:02}", minutes / 60));
        counterNextFreeTextMinutes->SetText(fmt::format("{:02}", minutes % 60));
        return;
    }
    SetPlayButtons(true, 0.5f);
    // Ends the per-frame work; otherwise the button swap would start again on each frame.
    dailyChallengeFreeAvailable = true;
}

void MenuDailyChallengeLoading::RememberPlaces() {
    if (placesKnown)
        return;
    placesKnown = true;
    backgroundPlace = backgroundCanvasGroup->GetObject()->GetComponent<RectTransform>()->AnchoredPosition();
    avatarPlace = rawImageCanvasGroup->GetObject()->GetComponent<RectTransform>()->AnchoredPosition();
    bubblePlace = bubbleCanvasGroup->GetObject()->GetComponent<RectTransform>()->AnchoredPosition();
}

void MenuDailyChallengeLoading::Reset(bool fast) {
    // Has to run before anything here or in the reveal moves the parts, or a shifted place would
    // be taken for the authored one.
    RememberPlaces();
    SetShown(*mainCanvasGroup, true);
    SetShown(*titleCanvasGroup, false);
    SetShown(*lineCanvasGroup, false);
    SetShown(*backgroundCanvasGroup, fast);
    Tween::KillAllOf(titleText.Get());
    titleText->color = titleColorStart;
    // The container is stretched over its parent, so its size is a difference: an inset of 100
    // gives -200 in height, which is 100 less at the top and at the bottom.
    const float inset = fast ? fastInset : 0;
    Tween::KillAllOf(containerRectTransform.Get());
    containerRectTransform->Set(Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0, -2 * inset));
    SetShown(*playButtonsCanvasGroup, false);
    SetShown(*closeButtonCanvasGroup, false);
    SetShown(*rawImageCanvasGroup, false);
    SetShown(*bubbleCanvasGroup, false);
    // A reveal cut off halfway leaves these parts between two places, so their slides are stopped
    // and they are put back.
    for (const auto& [group, place] :
         {std::pair{backgroundCanvasGroup, backgroundPlace}, std::pair{rawImageCanvasGroup, avatarPlace},
          std::pair{bubbleCanvasGroup, bubblePlace}}) {
        const Handle<RectTransform> rect = group->GetObject()->GetComponent<RectTransform>();
        Tween::KillAllOf(rect.Get());
        rect->SetAnchoredPosition(place);
    }
    // GrowCircle tweens from whatever scale it finds, so it relies on the 0 set here.
    Tween::KillAllOf(circleTransitionRectTransform->GetObject());
    circleTransitionRectTransform->GetObject()->SetLocalScale(0);
    circleTransitionRectTransform->GetObject()->SetActive(fast);
    SetShown(*counterContainerNextFreeCanvasGroup, false);
    SetShown(*loadingBarCanvasGroup, fast);
    loadingBar->ResetProgression();
}

void MenuDailyChallengeLoading::ShowLoading(Callback<> callbackHidden, Callback<bool> callbackContinue) {
    // A hide still under way would close the panel that is about to open.
    hideSequence.Destroy();
    Show({}, false, Instant(), true);
    continueCallback = std::move(callbackContinue);
    Reset(false);
    PopupAvatar::DressAsPlayer(contestantPlayer);

    const Handle<RectTransform> background = backgroundCanvasGroup->GetObject()->GetComponent<RectTransform>();
    const Handle<RectTransform> avatar = rawImageCanvasGroup->GetObject()->GetComponent<RectTransform>();
    const Handle<RectTransform> bubble = bubbleCanvasGroup->GetObject()->GetComponent<RectTransform>();
    // The waits add up to 0.25 + 0.5 + 1 + 0.15 + 0.5 = 2.4 seconds before the play buttons come
    // alive. Tweens may outlast the wait behind them, so neighbouring steps overlap.
    taskSequenceShowLoading.Destroy();
    taskSequenceShowLoading = TaskSequence(this);
    taskSequenceShowLoading
        .AddTask([this, background] {
            // Slides in from the right by the background's own width: one 1080 wide starts 1080 to
            // the right of its place.
            TweenAlpha(backgroundCanvasGroup, 1, 0.25f);
            TweenAnchoredPosition(background, backgroundPlace, 0.25f)
                .From(backgroundPlace + Vec2(background->Size().x, 0))
                .SetEase(Ease::OutSine);
        })
        .AddWait(0.25f)
        .AddTask([this, callbackHidden] {
            // Comes after the background's 0.25 seconds of sliding in, when the caller can change
            // what lies behind it.
            callbackHidden.Invoke();
            TweenAlpha(closeButtonCanvasGroup, 1, 0.25f);
            // The close button works from here on, long before the play buttons, so the player can
            // leave during the reveal.
            SetLive(*closeButtonCanvasGroup, true);
            TweenAlpha(titleCanvasGroup, 1, 0.25f);
            TweenScale(titleCanvasGroup->GetObject(), 1.f, 0.5f).From(3).SetEase(Ease::OutBack);
        })
        .AddWait(0.5f)
        .AddTask([this] {
            lineCanvasGroup->alpha = 1;
            TweenScale(lineCanvasGroup->GetObject(), Vec3(1), 0.5f).From(Vec3(0, 1, 1)).SetEase(Ease::Linear);
            TweenColor(titleText, titleColorEnd, 0.25f).SetDelay(0.125f);
        })
        .AddWait(1)
        .AddTask([this] {
            // The height is read before the anchors move from the full stretch to the top edge.
            // Given back as a fixed size, it keeps the box from jumping: one 900 high stays 900,
            // then shrinks to 400 from below with its top edge held.
            const float height = containerRectTransform->Size().y;
            containerRectTransform->Set(Vec2(0, 1), Vec2(1), Vec2(0.5f, 1), Vec2(0), Vec2(0, height));
            TweenSizeDelta(containerRectTransform, Vec2(0, containerHeight), 0.25f);
        })
        .AddWait(0.15f)
        .AddTask([this, avatar, bubble] {
            TweenAlpha(rawImageCanvasGroup, 1, 0.25f);
            TweenAnchoredPosition(avatar, avatarPlace, 0.5f)
                .From(avatarPlace - Vec2(0, riseFrom))
                .SetEase(Ease::OutBack);
            AnimationPointingLoop(pointingFirst);
            // The bubble follows the avatar by a quarter of a second.
            TweenAlpha(bubbleCanvasGroup, 1, 0.25f).SetDelay(0.25f).SetUnscaled();
            TweenAnchoredPosition(bubble, bubblePlace, 0.5f)
                .From(bubblePlace - Vec2(0, riseFrom))
                .SetDelay(0.25f)
                .SetUnscaled()
                .SetEase(Ease::OutBack);
        })
        .AddWait(0.5f)
        .AddTask([this] {
            TweenAlpha(playButtonsCanvasGroup, 1, 0.25f);
            TweenScale(playButtonsCanvasGroup->GetObject(), 1.f, 0.5f).From(0).SetEase(Ease::OutBack);
            // Reset closed these buttons, and they take presses again just from this step.
            SetLive(*playButtonsCanvasGroup, true);
            // The container appears for a free play as well; SetPlayButtons keeps the counter's
            // own group at alpha 0 in that case.
            TweenAlpha(counterContainerNextFreeCanvasGroup, 1, 0.25f);
        })
        .Start();
}

// Swaps the free button and the rewarded one, and shows the counter beside the rewarded one. Fades
// belong to the group and scalings to its object, so both are cleared before new ones start.
void MenuDailyChallengeLoading::SetPlayButtons(bool free, float duration) {
    CanvasGroup& shown = free ? *playFreeButtonCanvasGroup : *playRewardedButtonCanvasGroup;
    CanvasGroup& gone = free ? *playRewardedButtonCanvasGroup : *playFreeButtonCanvasGroup;
    CanvasGroup& counter = *counterNextFreeCanvasGroup;
    for (CanvasGroup* group : {&shown, &gone, &counter}) {
        Tween::KillAllOf(group);
        Tween::KillAllOf(group->GetObject());
    }
    // Input changes hands at once, so the button that is fading out cannot be pressed.
    SetLive(shown, true);
    SetLive(gone, false);
    if (duration <= 0) {
        shown.alpha = 1;
        shown.GetObject()->SetLocalScale(1);
        gone.alpha = 0;
        counter.alpha = free ? 0.f : 1.f;
        // An animated change to the free play shrinks the counter to 0, so its size is restored
        // here along with its alpha.
        counter.GetObject()->SetLocalScale(1);
        return;
    }
    TweenAlpha(&shown, 1, duration / 2).From(0);
    TweenScale(shown.GetObject(), 1.f, duration).From(0).SetEase(Ease::OutBack);
    TweenAlpha(&gone, 0, duration / 2);
    // For a duration of 0.5, the counter shrinks within 0.5 while its fade starts at 0.25 and
    // lasts 2.5.
    if (free) {
        // It goes by its scale: the slow fade is only there to leave no trace.
        TweenAlpha(&counter, 0, 5 * duration).SetDelay(duration / 2);
        TweenScale(counter.GetObject(), 0.f, duration).SetEase(Ease::InBack);
    } else {
        TweenAlpha(&counter, 1, duration).From(0);
        TweenScale(counter.GetObject(), 1.f, duration).From(0).SetEase(Ease::OutBack);
    }
}

// Replaces the pending gesture, so one timer at most is running. After firing it sets itself up
// again with a random pause between 3 and 8 seconds, until OnHideEnd kills it.
void MenuDailyChallengeLoading::AnimationPointingLoop(float delay) {
    animationPointingLoop.Kill();
    animationPointingLoop = Tween::DelayedCall(this, delay, [this] {
        // Looked up at each gesture: the assigned animator goes first, then the contestant's own.
        // With neither, the gesture is skipped but the loop goes on.
        const Handle<Animator> animator = contestantPlayerAnimator
                                              ? contestantPlayerAnimator
                                              : (contestantPlayer ? contestantPlayer->Animator() : Handle<Animator>());
        if (animator)
            animator->SetTrigger("Pop");
        AnimationPointingLoop(Random::Global().Range(pointingMin, pointingMax));
    });
}

// The delay holds back just the fade. The bar is already running by then, so with 0.25 its first
// quarter of a second passes unseen.
void MenuDailyChallengeLoading::StartLoadingBar(float fakeSeconds, float delay) {
    TweenAlpha(loadingBarCanvasGroup, 1, 0.25f).SetDelay(delay);
    loadingBar->PlayProgression(fakeSeconds);
}

// Ignores the press when no free play is there or no caller awaits an answer.
void MenuDailyChallengeLoading::ButtonPlay() {
    if (!dailyChallengeFreeAvailable || !continueCallback)
        return;
    PlayerSave& player = Game::Player();
    // The free play is marked as used and saved before the caller is told to go on, so it stays
    // used even if the loading is cut short.
    player.SetDailyChallengeFreeAt();
    player.Save();
    if (const Handle<NotificationManager> notifications = NotificationManager::Instance())
        notifications->SetNotifications(NotificationQueueTypes::DailyChallenge);
    continueCallback.InvokeOnce(true);

    Tween::KillAllOf(playButtonsCanvasGroup.Get());
    TweenAlpha(playButtonsCanvasGroup, 0, 0.25f);
    SetLive(*playButtonsCanvasGroup, false);
    Tween::KillAllOf(mainCanvasGroup.Get());
    TweenAlpha(mainCanvasGroup, 0, 0.25f);
    SetLive(*mainCanvasGroup, false);
    StartLoadingBar(fakeLoad, 0.25f);
}

void MenuDailyChallengeLoading::ButtonPlayRewarded() {
    // An offer already being asked turns away a second press.
    if (dailyChallengeFreeAvailable || !continueCallback || offer.Asking())
        return;
    // The panel steps aside while the offer runs. Success leaves it hidden and brings up the bar;
    // the other outcome shows it again with the callback still unanswered, so the player can try
    // once more or close.
    SetShown(*mainCanvasGroup, false);
    offer.Ask(
        this, placementPlay,
        [this] {
            StartLoadingBar(fakeLoad, 0);
            continueCallback.InvokeOnce(true);
        },
        [this] { SetShown(*mainCanvasGroup, true); });
}

void MenuDailyChallengeLoading::ButtonClose() {
    continueCallback.InvokeOnce(false);
}

// The circle has to finish growing before the panel goes, because the hide is instant and would
// otherwise cut the cover off midway.
void MenuDailyChallengeLoading::HideLoadingPlay() {
    hideSequence.Destroy();
    hideSequence = TaskSequence(this);
    hideSequence.AddTaskCondition([this](TaskCondition& step) { GrowCircle(step.Condition()); })
        .AddTask([this] { Hide({}, Instant(), true); })
        .Start();
}

// The callback is a step of its own after the fade, so it runs once the hide has reported its end.
void MenuDailyChallengeLoading::HideLoadingClose(Callback<> callback) {
    hideSequence.Destroy();
    hideSequence = TaskSequence(this);
    hideSequence
        .AddTaskCondition([this](TaskCondition& step) { Hide(step.Condition(), Fade::Create(closeFade), true); })
        .AddTask(callback)
        .Start();
}

void MenuDailyChallengeLoading::ShowFastLoading() {
    // Both sequences are stopped, as a leftover step of either would move or hide the parts that
    // Reset is about to set.
    hideSequence.Destroy();
    taskSequenceShowLoading.Destroy();
    Show({}, false, Instant(), true);
    Reset(true);
    loadingBar->PlayProgression(fakeFastLoad);
}

void MenuDailyChallengeLoading::HideFastLoading() {
    hideSequence.Destroy();
    hideSequence = TaskSequence(this);
    hideSequence
        .AddTaskCondition([this](TaskCondition& step) {
            // The hide starts from the circle's end and carries the step's condition with it, so
            // the sequence waits for both.
            GrowCircle({this, [this, done = step.Condition()] { Hide(done, {}, true); }});
        })
        .Start();
}

// The circle must be active before it grows, since the full reveal leaves it switched off.
void MenuDailyChallengeLoading::GrowCircle(Callback<> done) {
    const Handle<SceneObject> circle = circleTransitionRectTransform->GetObject();
    circle->SetActive(true);
    TweenScale(circle, circleEnd, circleTransitionDuration).SetEase(circleTransitionCurve).OnComplete(done);
}

// The contestant and its animator are not demanded here; the pointing loop copes without them.
void MenuDailyChallengeLoading::Check(const Checker& check) const {
    check.Required(mainCanvasGroup);
    check.Required(backgroundCanvasGroup);
    check.Required(titleCanvasGroup);
    check.Required(titleText);
    check.Required(lineCanvasGroup);
    check.Required(containerRectTransform);
    check.Required(closeButtonCanvasGroup);
    check.Required(playButtonsCanvasGroup);
    check.Required(rawImageCanvasGroup);
    check.Required(bubbleCanvasGroup);
    check.Required(circleTransitionRectTransform);
    check.Positive(circleTransitionDuration);
    check.Required(playFreeButtonCanvasGroup);
    check.Required(playRewardedButtonCanvasGroup);
    check.Required(counterNextFreeCanvasGroup);
    check.Required(counterContainerNextFreeCanvasGroup);
    check.Required(counterNextFreeTextHours);
    check.Required(counterNextFreeTextMinutes);
    check.Required(loadingBarCanvasGroup);
    check.Required(loadingBar);
}

// The main group takes input at once while the popup waits for its delay. With a delay of 0.5, the
// popup grows from 0.5 to 1, can be pressed from 0.5, and the callback comes at 1.
void PopupDailyChallenge::ShowPopup(bool backgroundAnimation, float delay, Callback<> callback) {
    Show({}, false, Instant(), true);
    backgroundCanvasGroup->alpha = 0;
    popupCanvasGroup->alpha = 0;
    popupCanvasGroup->GetObject()->SetLocalScale(0);
    SetLive(*mainCanvasGroup, true);
    SetLive(*popupCanvasGroup, false);
    displaySequence.Kill();
    const Sequence sequence(this);
    if (backgroundAnimation)
        sequence.Insert(0, TweenAlpha(backgroundCanvasGroup, 1, 0.25f));
    else
        backgroundCanvasGroup->alpha = 1;
    sequence.Insert(delay, TweenScale(popupCanvasGroup->GetObject(), 1.f, 0.5f).SetEase(Ease::OutBack))
        .Insert(delay, TweenAlpha(popupCanvasGroup, 1, 0.25f))
        .InsertCallback(delay, [this] { SetLive(*popupCanvasGroup, true); })
        .OnComplete(callback);
    // Kept so that a later show or close can stop this one.
    displaySequence = sequence;
}

// Killing the opening also drops its pending step that would make the popup live again. The popup
// shrinks over 0.5 seconds and fades in the second half, so both end together, and the hide with
// the caller's callback follows.
void PopupDailyChallenge::ClosePopup(Callback<> callback) {
    SetLive(*mainCanvasGroup, false);
    displaySequence.Kill();
    const Sequence sequence(this);
    sequence.Insert(0, TweenAlpha(backgroundCanvasGroup, 0, 0.25f))
        .Insert(0, TweenScale(popupCanvasGroup->GetObject(), 0.f, 0.5f).SetEase(Ease::InBack))
        .Insert(0.25f, TweenAlpha(popupCanvasGroup, 0, 0.25f))
        .OnComplete([this, callback] { Hide(callback, Instant(), true); });
    displaySequence = sequence;
}

// Gives the answer and leaves the popup up; closing it is a separate call to ClosePopup.
void PopupDailyChallenge::ButtonPlay() {
    continueCallback.InvokeOnce(true);
}

void PopupDailyChallenge::ButtonClose() {
    continueCallback.InvokeOnce(false);
}

void PopupDailyChallenge::Check(const Checker& check) const {
    check.Required(mainCanvasGroup);
    check.Required(backgroundCanvasGroup);
    check.Required(popupCanvasGroup);
}

} // namespace topsix
