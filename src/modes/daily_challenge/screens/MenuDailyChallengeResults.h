#pragma once

#include "framework/core/tasks/TaskSequence.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

class CanvasGroup;
class Label;

/// Out of the daily challenge: start again for a video, or leave.
class MenuDailyChallengeRetry : public Ui<MenuDailyChallengeRetry> {
public:
    enum class Modes { Eliminated, AnswerFaster };
    REFLECT_NESTED_ENUM(Modes, Eliminated, AnswerFaster)

    /// True to start again.
    Callback<bool> onFinishCallback;
    Handle<CanvasGroup> buttonsCanvasGroup, youLoseCanvasGroup;
    Handle<SceneObject> eliminatedMessage, answerFasterMessage;

    void SetMode(Modes mode);
    void SetOnFinishCallback(Callback<bool> callback) { onFinishCallback = std::move(callback); }
    void ButtonYes();
    void ButtonNo();

protected:
    void OnShowStart() override;
    void OnShowEnd() override;

private:
    REFLECT(MenuDailyChallengeRetry, Ui,
            FIELDS(buttonsCanvasGroup, youLoseCanvasGroup, eliminatedMessage, answerFasterMessage),
            METHODS(ButtonYes, ButtonNo))
};

/// The treasure: the prize, doubled for a video, then paid.
class MenuDailyChallengeWinner : public Ui<MenuDailyChallengeWinner> {
public:
    Callback<> onFinishCallback;
    Handle<Label> prizeMoneyText;
    Handle<CanvasGroup> buttonsCanvasGroup;

    void SetOnFinishCallback(Callback<> callback) { onFinishCallback = std::move(callback); }
    void ButtonYes();
    void ButtonNo();
    void PlayClaimPrize(int multi);

protected:
    void OnShowStart() override;
    void OnShowEnd() override;

private:
    TaskSequence sequence;

    REFLECT(MenuDailyChallengeWinner, Ui, FIELDS(prizeMoneyText, buttonsCanvasGroup), METHODS(ButtonYes, ButtonNo))
};

/// After the prize: another run for a video, or leave.
class MenuDailyChallengePlayAgain : public Ui<MenuDailyChallengePlayAgain> {
public:
    /// True to play again.
    Callback<bool> continueCallback;
    Handle<CanvasGroup> buttonsCanvasGroup;

    void SetContinueCallback(Callback<bool> callback) { continueCallback = std::move(callback); }
    void ButtonYes();
    void ButtonNo();

protected:
    void OnShowStart() override;

private:
    REFLECT(MenuDailyChallengePlayAgain, Ui, FIELDS(buttonsCanvasGroup), METHODS(ButtonYes, ButtonNo))
};

} // namespace topsix
