#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/core/tasks/TaskSequence.h"
#include "framework/ui/screens/Ui.h"

#include <vector>

namespace topsix {

class LineResult;
class PlayerWinner;

/// The score table of the match: a line a round and a total, counted up in turn, with the round winner's badge; after
/// the last round the totals, the match winner's badge and banner. A skip sets everything at once. It waits for a
/// tap, which calls back once; the caller hides it.
class MenuScoreRecap : public Ui<MenuScoreRecap> {
public:
    Callback<> continueCallback;

    void SetContinueCallback(Callback<> callback) { continueCallback = std::move(callback); }
    void ButtonContinue() { continueCallback.InvokeOnce(); }
    void ButtonSkip();

    const std::vector<Handle<LineResult>>& Lines() const { return lineResults; }
    Handle<LineResult> Total() const { return lineResultTotal; }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideStart() override;
    void OnHideEnd() override;
    void OnFrame() override;

private:
    void BuildLines();
    void Present();
    void AnnounceWinner(bool playerWon, bool openBanner);
    /// The winner's buzzer, both avatars and the audience take the match's result.
    void CelebrateWinner(bool playerWon) const;
    /// The band spans the two avatars as the camera sees them.
    void FollowAvatars();
    void EnableContinue();
    PlayerWinner& Badge(bool player) const;

    Handle<PlayerWinner> playerWinner1, playerWinner2;
    Handle<LineResult> lineResultDefault;
    std::vector<Handle<LineResult>> lineResults;
    Handle<LineResult> lineResultTotal;
    Handle<CanvasGroup> tapToContinue;
    Handle<SceneObject> fullScreenButton, skipButton;
    float scoreAnimationDuration = 0.5f;
    float winnerInAnimationDuration = 0.5f;
    float winnerIdleAnimationDuration = 1;
    Handle<RectTransform> containerRectTransform;
    Handle<RectTransform> contentRectTransform;
    float extraContentWidth = 200;
    TaskSequence taskSequence;

    REFLECT(MenuScoreRecap, Ui,
            FIELDS(playerWinner1, playerWinner2, lineResultDefault, tapToContinue, fullScreenButton, skipButton,
                   scoreAnimationDuration, winnerInAnimationDuration, winnerIdleAnimationDuration,
                   containerRectTransform, contentRectTransform, extraContentWidth),
            METHODS(ButtonContinue, ButtonSkip))
};

} // namespace topsix
