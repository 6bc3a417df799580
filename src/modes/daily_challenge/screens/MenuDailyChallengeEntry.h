#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/core/tasks/TaskSequence.h"
#include "framework/ui/screens/Ui.h"
#include "match/screens/popups/RewardedOffer.h"
#include "platform/Host.h"

namespace topsix {

class Animator;
class CanvasGroup;
class Label;
class LoadingBar;
class RectTransform;
namespace Contestants {
class Contestant;
}

/// The daily challenge's entry panel, opened from the home: a staged reveal, the free play or a play for a video with
/// the time to the next free one, then the loading cover while the level is built. Its fast form covers a reload.
class MenuDailyChallengeLoading : public Ui<MenuDailyChallengeLoading> {
public:
    Handle<Contestants::Contestant> contestantPlayer;
    Handle<Animator> contestantPlayerAnimator;
    Handle<CanvasGroup> mainCanvasGroup, backgroundCanvasGroup, titleCanvasGroup;
    Handle<Label> titleText;
    Color titleColorStart = Color::White(), titleColorEnd = Color::White();
    Handle<CanvasGroup> lineCanvasGroup;
    Handle<RectTransform> containerRectTransform;
    Handle<CanvasGroup> closeButtonCanvasGroup, playButtonsCanvasGroup, rawImageCanvasGroup, bubbleCanvasGroup;
    Handle<RectTransform> circleTransitionRectTransform;
    float circleTransitionDuration = 1;
    Curve circleTransitionCurve = Curve::Linear(0, 0, 1, 1);
    /// True to play.
    Callback<bool> continueCallback;
    Tween animationPointingLoop;
    TaskSequence taskSequenceShowLoading;
    bool dailyChallengeFreeAvailable = false;
    /// Ticks left until the next free play.
    platform::Ticks dailyChallengeFreeAvailableIn = 0;
    Handle<CanvasGroup> playFreeButtonCanvasGroup, playRewardedButtonCanvasGroup, counterNextFreeCanvasGroup,
        counterContainerNextFreeCanvasGroup;
    Handle<Label> counterNextFreeTextHours, counterNextFreeTextMinutes;
    Handle<CanvasGroup> loadingBarCanvasGroup;
    Handle<topsix::LoadingBar> loadingBar;

    const Handle<topsix::LoadingBar>& LoadingBar() const { return loadingBar; }

    void ShowLoading(Callback<> callbackHidden, Callback<bool> callbackContinue);
    void SetPlayButtons(bool free, float duration);
    void AnimationPointingLoop(float delay);
    void ButtonPlay();
    void ButtonPlayRewarded();
    void ButtonClose();
    void HideLoadingPlay();
    void HideLoadingClose(Callback<> callback = {});
    void ShowFastLoading();
    void HideFastLoading();

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideEnd() override;
    void OnFrame() override;

private:
    /// The authored places that the reveal slides into, read once so that a cut-off reveal leaves them as they were.
    void RememberPlaces();
    /// Everything as the reveal, or with `fast` the cover of a reload, starts from.
    void Reset(bool fast);
    void StartLoadingBar(float fakeSeconds, float delay);
    /// The disc that covers the screen as the panel ends.
    void GrowCircle(Callback<> done);

    TaskSequence hideSequence;
    RewardedOffer offer;
    bool placesKnown = false;
    Vec2 backgroundPlace{0}, avatarPlace{0}, bubblePlace{0};

    REFLECT(MenuDailyChallengeLoading, Ui,
            FIELDS(contestantPlayer, contestantPlayerAnimator, mainCanvasGroup, backgroundCanvasGroup, titleCanvasGroup,
                   titleText, titleColorStart, titleColorEnd, lineCanvasGroup, containerRectTransform,
                   closeButtonCanvasGroup, playButtonsCanvasGroup, rawImageCanvasGroup, bubbleCanvasGroup,
                   circleTransitionRectTransform, circleTransitionDuration, circleTransitionCurve,
                   playFreeButtonCanvasGroup, playRewardedButtonCanvasGroup, counterNextFreeCanvasGroup,
                   counterContainerNextFreeCanvasGroup, counterNextFreeTextHours, counterNextFreeTextMinutes,
                   loadingBarCanvasGroup, loadingBar),
            METHODS(ButtonPlay, ButtonPlayRewarded, ButtonClose))
};

/// The invitation shown over the home at start-up when a free play waits.
class PopupDailyChallenge : public Ui<PopupDailyChallenge> {
public:
    /// True to play.
    Callback<bool> continueCallback;
    Handle<CanvasGroup> mainCanvasGroup, backgroundCanvasGroup, popupCanvasGroup;
    Tween displaySequence;

    void ShowPopup(bool backgroundAnimation, float delay, Callback<> callback = {});
    void ClosePopup(Callback<> callback = {});
    void SetContinueCallback(Callback<bool> callback) { continueCallback = std::move(callback); }
    void ButtonPlay();
    void ButtonClose();

    void Check(const Checker& check) const;

private:
    REFLECT(PopupDailyChallenge, Ui, FIELDS(mainCanvasGroup, backgroundCanvasGroup, popupCanvasGroup),
            METHODS(ButtonPlay, ButtonClose))
};

} // namespace topsix
