#pragma once

#include "framework/core/tasks/TaskSequence.h"
#include "framework/ui/screens/Ui.h"
#include "match/screens/popups/RewardedOffer.h"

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

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnShowEnd() override;

private:
    RewardedOffer offer;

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
    /// Pays `multi` times the prize at once, then shows the coins fly into the band.
    void PlayClaimPrize(int multi);

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnShowEnd() override;

private:
    TaskSequence sequence;
    RewardedOffer offer;
    /// From the choice to the next showing, so that the prize is paid once.
    bool claiming = false;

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

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;

private:
    RewardedOffer offer;

    REFLECT(MenuDailyChallengePlayAgain, Ui, FIELDS(buttonsCanvasGroup), METHODS(ButtonYes, ButtonNo))
};

} // namespace topsix
