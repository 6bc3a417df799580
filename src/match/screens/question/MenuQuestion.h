#pragma once

#include "engine/core/Color.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/core/tasks/TaskSequence.h"
#include "framework/ui/screens/Ui.h"

#include <functional>

namespace topsix {

class EllipseShape;
class RectangleShape;

/// The head-up display of a round: the question, both sides' gauges and scores, and the skip offer that drains away.
/// It keeps no game state: the round feeds it, and a skip pauses, resumes or resets the current round. A skip is
/// answered once: a second tap on either button finds the offer gone. A tap while the round is not in play is let by.
class MenuQuestion : public Ui<MenuQuestion> {
public:
    /// Called once when the skip tutorial is dismissed, then cleared.
    Callback<> showSkipTutoCallback;

    void SetQuestion(const std::string& text);
    /// The old question slides out on a copy of its frame while the new one slides in.
    void ChangeQuestion(const std::string& text);
    void SetPlayer1Color(Color color);
    void SetPlayer2Color(Color color);
    /// The round's score, not multiplied: the number at once, the gauge by animation.
    void SetPlayer1Score(int score) { SetScore(player1ScoreText, player1GaugeRectTransform, player1GaugeTween, score); }
    void SetPlayer2Score(int score) { SetScore(player2ScoreText, player2GaugeRectTransform, player2GaugeTween, score); }
    void ShowScoreGauge();
    /// `waitToStart`, when given, is polled once a frame before the drain begins.
    void ShowSkipButton(float duration = 5, bool free = false, std::function<bool()> waitToStart = {});
    void ShowSkipTuto(Callback<> callback);

    void ButtonSkipQuestionRewarded();
    void ButtonSkipQuestionFree();
    void ButtonHideTutoSkip();

    Handle<RectTransform> GameAreaRectTransform() const { return gameAreaRectTransform; }
    /// Whether the skip button may still be pressed.
    bool SkipOffered() const { return skipOffered; }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideStart() override;
    void OnHideEnd() override;

private:
    void SetScore(const Handle<Label>& text, const Handle<RectTransform>& gauge, Tween& tween, int score);
    void SetSkipLive(bool live);
    /// Takes the offer away; false when it was already gone.
    bool TakeSkip();
    void ShrinkSkipButton(const Sequence* into);

    Handle<RectTransform> containerRectTransform;
    Handle<CanvasGroup> questionFrameCanvasGroup;
    Handle<Label> questionText;
    Handle<Label> player1ScoreText;
    Handle<RectTransform> player1GaugeRectTransform;
    Tween player1GaugeTween;
    Handle<Label> player2ScoreText;
    Handle<RectTransform> player2GaugeRectTransform;
    Tween player2GaugeTween;
    float gaugeAnimationDuration = 1;
    float gaugeExtraWidth = 20;
    Handle<RectangleShape> player1GaugeBackground;
    Handle<EllipseShape> player1ScoreBackground;
    Handle<RectangleShape> player2GaugeBackground;
    Handle<EllipseShape> player2ScoreBackground;
    Handle<RectTransform> gameAreaRectTransform;
    Handle<CanvasGroup> gaugeCanvasGroup;
    Handle<RectTransform> gaugeRectTransform;
    Handle<CanvasGroup> skipButtonCanvasGroup;
    Handle<EllipseShape> skipButtonProgression;
    Handle<EllipseShape> skipButtonFreeProgression;
    Sequence skipButtonProgressionSequence;
    Handle<SceneObject> skipButtonRewarded;
    Handle<SceneObject> skipButtonFree;
    Handle<CanvasGroup> tutoSkipCanvasGroup;
    Handle<CanvasGroup> tutoSkipTapToContinueCanvasGroup;
    Handle<SceneObject> tutoSkipButtonObject;
    Sequence tutoSkipSequence;

    TaskSequence skipStart;
    bool skipOffered = false;

    REFLECT(MenuQuestion, Ui,
            FIELDS(containerRectTransform, questionFrameCanvasGroup, questionText, player1ScoreText,
                   player1GaugeRectTransform, player2ScoreText, player2GaugeRectTransform, gaugeAnimationDuration,
                   gaugeExtraWidth, player1GaugeBackground, player1ScoreBackground, player2GaugeBackground,
                   player2ScoreBackground, gameAreaRectTransform, gaugeCanvasGroup, gaugeRectTransform,
                   skipButtonCanvasGroup, skipButtonProgression, skipButtonFreeProgression, skipButtonRewarded,
                   skipButtonFree, tutoSkipCanvasGroup, tutoSkipTapToContinueCanvasGroup, tutoSkipButtonObject),
            METHODS(ButtonSkipQuestionRewarded, ButtonSkipQuestionFree, ButtonHideTutoSkip))
};

} // namespace topsix
