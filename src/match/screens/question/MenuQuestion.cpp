/*
 * Runs the question screen: the question's frame, the two score gauges and the timed offer to
 * skip. `ShowSkipButton` opens the offer, `skipStart` waits for its start, and
 * `skipButtonProgressionSequence` then drains the rings, closes the offer and brings in the
 * gauges. A tap goes through `TakeSkip`, which stops both and pauses the round, before the video's
 * answer or a short delay resets it. `skipOffered` is what ties these steps together: it is true
 * only while a skip can still be taken.
 */
#include "match/screens/question/MenuQuestion.h"

#include "engine/assets/Checker.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/EllipseShape.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "match/game/Settings.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/Round.h"
#include "match/screens/debug/MenuQuestionDebug.h"
#include "meta/screens/ScreenSeams.h"

namespace topsix {

namespace {

constexpr const char* skipPlacement = "SkipQuestion";
constexpr float gaugeRise = 100, gaugeIn = 0.5f, containerIn = 0.5f;
// `skipFade` is half of `skipPop`: a fade that is delayed by 0.25 and lasts 0.25 ends together
// with the 0.5 seconds of shrinking. Change them together.
constexpr float skipFade = 0.25f, skipPop = 0.5f, skipPause = 0.5f, freeSkipReset = 0.5f;
constexpr float tutoFade = 0.5f, questionOut = 0.5f, questionBack = 0.65f;

// Looked up at each use and not stored, since a video or a delay may lie between two uses. Null
// when there is no manager, match or round.
Matches::Round* CurrentRound() {
    const Handle<Matches::MatchManager> manager = Matches::MatchManager::Instance();
    Matches::Match* match = manager ? manager->CurrentMatch() : nullptr;
    return match ? match->Round() : nullptr;
}

} // namespace

void MenuQuestion::Check(const Checker& check) const {
    check.Required(containerRectTransform);
    check.Required(questionFrameCanvasGroup);
    check.Required(questionText);
    check.Required(player1ScoreText);
    check.Required(player1GaugeRectTransform);
    check.Required(player2ScoreText);
    check.Required(player2GaugeRectTransform);
    check.Required(gaugeCanvasGroup);
    check.Required(gaugeRectTransform);
    check.Required(skipButtonCanvasGroup);
    check.Required(skipButtonRewarded);
    check.Required(skipButtonFree);
    check.Required(tutoSkipCanvasGroup);
    check.Required(tutoSkipTapToContinueCanvasGroup);
    check.Required(tutoSkipButtonObject);
}

void MenuQuestion::OnShowStart() {
    Ui::OnShowStart();
    TweenScale(containerRectTransform->GetObject(), 1.f, containerIn).From(0).SetEase(Ease::OutQuad);
    for (const Handle<Label>& text : {player1ScoreText, player2ScoreText})
        text->SetText("0");
    // Only the width goes to 0; the authored height is kept.
    for (const Handle<RectTransform>& gauge : {player1GaugeRectTransform, player2GaugeRectTransform})
        gauge->SetSizeDelta({0, gauge->SizeDelta().y});
    // The gauges stay invisible until the skip offer has run out or its video was refused;
    // `ShowScoreGauge` then brings them in.
    gaugeCanvasGroup->alpha = 0;
    gaugeRectTransform->SetAnchoredPosition({0, 0});
    skipButtonCanvasGroup->alpha = 0;
    SetSkipLive(false);
    skipOffered = false;
    tutoSkipCanvasGroup->GetObject()->SetActive(false);
    tutoSkipTapToContinueCanvasGroup->GetObject()->SetActive(false);
    tutoSkipButtonObject->SetActive(false);
    if (Settings::Instance()->debug)
        if (const Handle<MenuQuestionDebug> debug = MenuQuestionDebug::Instance())
            debug->Show();
}

void MenuQuestion::OnHideStart() {
    Ui::OnHideStart();
    if (Settings::Instance()->debug)
        if (const Handle<MenuQuestionDebug> debug = MenuQuestionDebug::Instance(); debug && debug->IsDisplayed())
            debug->Hide();
}

// Without this, a waiting or draining skip offer would run on behind the hidden screen and bring
// in the gauges there.
void MenuQuestion::OnHideEnd() {
    Ui::OnHideEnd();
    player1GaugeTween.Kill();
    player2GaugeTween.Kill();
    skipButtonProgressionSequence.Kill();
    skipButtonProgressionSequence = {};
    skipStart.Destroy();
}

void MenuQuestion::SetQuestion(const std::string& text) {
    questionText->SetText(text);
}

// The old question leaves to the right as a copy, while the real frame waits unseen and comes in
// from the left with the new text. The copy is gone after 0.5 seconds and the frame returns at
// 0.65, which leaves a gap of 0.15 between them.
void MenuQuestion::ChangeQuestion(const std::string& text) {
    const Handle<SceneObject> frame = questionFrameCanvasGroup->GetObject();
    // Copied before the alpha and the text change below, or the copy would be invisible and carry
    // the new question.
    SceneObject* copy = frame->Copy(frame->Parent());
    RectTransform* copyRect = copy->GetRect();
    Handle<CanvasGroup> copyGroup = copy->GetComponent<CanvasGroup>();
    TweenAnchoredPosition(copyRect, {copyRect->Size().x / 2, 0}, questionOut).SetEase(Ease::InBack);
    TweenAlpha(copyGroup, 0, skipFade).SetDelay(skipFade);
    // The handle is tested when the delay ends, because the copy may have been destroyed with its
    // parent by then.
    Tween::DelayedCall(this, questionOut, [copy = Handle<SceneObject>(copy)] {
        if (copy)
            copy->Destroy();
    });
    questionFrameCanvasGroup->alpha = 0;
    questionText->SetText(text);
    Tween::DelayedCall(this, questionBack, [this] {
        // The width is read when the frame comes back, not when the question changes, so a layout
        // change in between is taken into account.
        RectTransform* rect = questionFrameCanvasGroup->GetRect();
        TweenAnchoredPosition(rect, {0, 0}, questionOut).From({-rect->Size().x, 0}).SetEase(Ease::OutBack);
        TweenAlpha(questionFrameCanvasGroup, 1, skipFade);
    }).SetUnscaled();
}

// The backgrounds are not among the parts that `Check` requires, so each is tested before use.
void MenuQuestion::SetPlayer1Color(Color color) {
    if (player1GaugeBackground)
        player1GaugeBackground->color = color;
    if (player1ScoreBackground)
        player1ScoreBackground->color = color;
    if (const Handle<MenuQuestionDebug> debug = MenuQuestionDebug::Instance(); debug && Settings::Instance()->debug)
        debug->SetPlayerColor(color);
}

void MenuQuestion::SetPlayer2Color(Color color) {
    if (player2GaugeBackground)
        player2GaugeBackground->color = color;
    if (player2ScoreBackground)
        player2ScoreBackground->color = color;
    if (const Handle<MenuQuestionDebug> debug = MenuQuestionDebug::Instance(); debug && Settings::Instance()->debug)
        debug->SetOpponentColor(color);
}

// The text jumps to the new score at once, while the bar moves there from its present width.
void MenuQuestion::SetScore(const Handle<Label>& text, const Handle<RectTransform>& gauge, Tween& tween, int score) {
    // An earlier animation still running would pull the same width towards the old score.
    tween.Kill();
    text->SetText(std::to_string(score));
    const RectTransform* parent = gauge->ParentRect();
    const float parentWidth = parent ? parent->Size().x : 0;
    // The score is taken as a percentage of the parent's width: in a parent 400 wide, 50 gives 200
    // plus `gaugeExtraWidth`. A score of 0 therefore still leaves the extra width visible.
    const float width = gaugeExtraWidth + parentWidth * static_cast<float>(score) / 100.f;
    tween = TweenSizeDelta(gauge, {width, gauge->SizeDelta().y}, gaugeAnimationDuration);
}

void MenuQuestion::ShowScoreGauge() {
    TweenAnchoredPosition(gaugeRectTransform, {0, 0}, gaugeIn).From({0, -gaugeRise}).SetEase(Ease::OutBack);
    TweenAlpha(gaugeCanvasGroup, 1, gaugeIn);
}

void MenuQuestion::SetSkipLive(bool live) {
    skipButtonCanvasGroup->interactable = live;
    skipButtonCanvasGroup->blocksPointers = live;
}

// Opens the offer at once but starts its countdown only when `waitToStart` holds; without that
// condition the countdown starts straight away. `duration` is the time the rings take to drain,
// without the pause before it.
void MenuQuestion::ShowSkipButton(float duration, bool free, std::function<bool()> waitToStart) {
    skipButtonFree->SetActive(free);
    skipButtonRewarded->SetActive(!free);
    SetSkipLive(true);
    skipOffered = true;
    // Both rings are filled, whichever layout is shown, and either may be missing.
    for (const Handle<EllipseShape>& ring : {skipButtonProgression, skipButtonFreeProgression})
        if (ring)
            ring->fillAmount = 1;
    const Handle<SceneObject> button = skipButtonCanvasGroup->GetObject();
    TweenAlpha(skipButtonCanvasGroup, 1, skipFade).From(0);
    TweenScale(button, Vec3(1), skipPop).From({1, 0, 1}).SetEase(Ease::OutBack);

    // A wait left from an earlier call would start a second countdown on the same button.
    skipStart.Destroy();
    skipStart = TaskSequence(this);
    if (waitToStart)
        skipStart.AddWaitCondition(std::move(waitToStart));
    skipStart.AddTask([this, duration] {
        // The offer may have been withdrawn during the wait, and then there is nothing left to
        // drain.
        if (!skipOffered)
            return;
        // With a `duration` of 3, the rings drain from 0.5 to 3.5 seconds, the offer closes at
        // 3.5, the button has shrunk by 4 and the gauges rise then. The ring tweens give the
        // sequence its length: without any ring the offer closes right after the pause.
        Sequence drain(this);
        drain.AppendInterval(skipPause);
        // Both rings drain together, once the pause is over.
        for (const Handle<EllipseShape>& ring : {skipButtonProgression, skipButtonFreeProgression})
            if (ring)
                drain.Insert(skipPause, Tween::Float(ring.Get(), 1, 0, duration, [ring](float fill) {
                                            ring->fillAmount = fill;
                                        }).SetEase(Ease::Linear));
        // The offer closes before the button shrinks, so that a tap on the vanishing button takes
        // nothing.
        drain.AppendCallback([this] {
            skipOffered = false;
            SetSkipLive(false);
        });
        ShrinkSkipButton(&drain);
        drain.AppendCallback([this] { ShowScoreGauge(); });
        // Kept so that `TakeSkip` and `OnHideEnd` can stop the countdown.
        skipButtonProgressionSequence = drain;
    });
    skipStart.Start();
}

// Flattens the button and fades it out in the second half. Given a sequence, both tweens become a
// part of it and play in their turn; given null, they play on their own.
void MenuQuestion::ShrinkSkipButton(const Sequence* into) {
    const Handle<SceneObject> button = skipButtonCanvasGroup->GetObject();
    const Tween shrink = TweenScale(button, Vec3(1, 0, 1), skipPop).SetEase(Ease::InBack);
    const Tween fade = TweenAlpha(skipButtonCanvasGroup, 0, skipFade).SetDelay(skipFade);
    if (into) {
        into->Append(shrink);
        into->Join(fade);
    }
}

bool MenuQuestion::TakeSkip() {
    // Only a round in play can be paused and skipped. A tap before play begins, as under the skip tutorial, or after
    // the round has ended would spend the offer, and maybe a video, on nothing: the offer stays.
    Matches::Round* round = CurrentRound();
    // Without any round the skip still goes through, and the later steps pass over the pause,
    // reset and resume.
    if (!skipOffered || (round && round->State() != Matches::RoundStates::Game))
        return false;
    skipOffered = false;
    // The wait and the countdown both have to stop, or the gauges would come in while the video
    // plays or the round resets.
    skipStart.Destroy();
    skipButtonProgressionSequence.Kill();
    skipButtonProgressionSequence = {};
    SetSkipLive(false);
    if (round)
        round->PauseGame();
    return true;
}

// The round stays paused from `TakeSkip` until the video answers: a reward resets it, a refusal
// lets it go on. The offer does not come back after a refusal, and the gauges appear as they would
// after a countdown that ran out.
void MenuQuestion::ButtonSkipQuestionRewarded() {
    if (!TakeSkip())
        return;
    PerRun<ScreenSeams>().ShowRewardedVideo(skipPlacement, {this, [this](bool watched) {
                                                                // The button is hidden only now; until the video
                                                                // answers it stays visible but takes no taps.
                                                                skipButtonCanvasGroup->alpha = 0;
                                                                SetSkipLive(false);
                                                                Matches::Round* round = CurrentRound();
                                                                if (watched) {
                                                                    if (round)
                                                                        round->ResetGame();
                                                                    return;
                                                                }
                                                                if (round)
                                                                    round->ResumeGame();
                                                                ShowScoreGauge();
                                                            }});
}

void MenuQuestion::ButtonSkipQuestionFree() {
    if (!TakeSkip())
        return;
    ShrinkSkipButton(nullptr);
    // The delay matches the 0.5 seconds of shrinking, so the round resets once the button is gone.
    // It runs in unscaled time, so a stopped time scale does not hold it up.
    Tween::DelayedCall(this, freeSkipReset, [] {
        if (Matches::Round* round = CurrentRound())
            round->ResetGame();
    }).SetUnscaled();
}

// The callback is kept until `ButtonHideTutoSkip` has faded the overlay out; a second call before
// that replaces it.
void MenuQuestion::ShowSkipTuto(Callback<> callback) {
    showSkipTutoCallback = std::move(callback);
    tutoSkipCanvasGroup->GetObject()->SetActive(true);
    tutoSkipTapToContinueCanvasGroup->GetObject()->SetActive(true);
    tutoSkipButtonObject->SetActive(true);
    // The overlay stands at once, at full strength.
    tutoSkipCanvasGroup->alpha = 1;
    tutoSkipTapToContinueCanvasGroup->alpha = 1;
    // A fade-out still under way would end by switching the overlay off again and running the new
    // callback.
    tutoSkipSequence.Kill();
    Sequence fade(this);
    fade.Append(TweenAlpha(tutoSkipCanvasGroup, 1, tutoFade));
    fade.Join(TweenAlpha(tutoSkipTapToContinueCanvasGroup, 1, tutoFade));
    tutoSkipSequence = fade;
}

void MenuQuestion::ButtonHideTutoSkip() {
    // The button's own active state is the guard: the first tap switches it off, so a second one
    // during the fade neither restarts the fade nor delays the callback.
    if (!tutoSkipButtonObject->IsActiveSelf())
        return;
    tutoSkipSequence.Kill();
    tutoSkipButtonObject->SetActive(false);
    Sequence fade(this);
    fade.Append(TweenAlpha(tutoSkipCanvasGroup, 0, tutoFade));
    fade.Join(TweenAlpha(tutoSkipTapToContinueCanvasGroup, 0, tutoFade));
    fade.AppendCallback([this] {
        // The overlay is switched off before the callback, so that a callback which shows the
        // tutorial again is not undone.
        tutoSkipCanvasGroup->GetObject()->SetActive(false);
        tutoSkipTapToContinueCanvasGroup->GetObject()->SetActive(false);
        showSkipTutoCallback.InvokeOnce();
    });
    tutoSkipSequence = fade;
}

} // namespace topsix
