/*
 * Runs the winner's banner from entry to exit. Show picks the round or match variant and passes
 * control to the base, and OnShowStart then slides the lines in and starts the self-close timer in
 * hideTween. The timer and Skip both end by emptying hideTween, calling onFinishCallback and
 * calling Hide. Hide plays the slide-out before the base hides the screen, with leaving marking
 * that stretch.
 */
#include "match/screens/results/MenuVictory.h"

#include "engine/assets/Checker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/extensions/Colors.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "services/remote_config/VorlaRemoteConfig.h"

namespace topsix {

namespace {

constexpr float slideDistance = 1000, slideDuration = 0.5f, confettiDelay = 0.5f, displayDuration = 3;

// Answers false as soon as one of the handles is empty, so a press on the skip button then has no
// effect.
bool FastSkip() {
    const Handle<VorlaRemoteConfig> remote = VorlaRemoteConfig::Instance();
    const Handle<Game> game = Game::Instance();
    return game && game->playerSave && game->playerSave->IsTutoDone() && remote &&
           remote->RemoteConfigs().FastSkipMenu2().Value();
}

} // namespace

void MenuVictory::Check(const Checker& check) const {
    check.Required(playerNameText);
    check.Required(linePlayerNameRectTransform);
    check.Required(lineWinnerRectTransform);
    check.Required(roundWinnerObject);
    check.Required(winnerObject);
    check.Required(skipButton);
}

void MenuVictory::Show(VictoryTypes type, Callback<> callback, bool closeShownUI, Ref<TransitionBase> transition,
                       bool autoBlock) {
    // Stored before the base call because OnShowStart reads it to decide on the confetti.
    victoryType = type;
    const bool round = type == VictoryTypes::Round;
    roundWinnerObject->SetActive(round);
    skipButton->SetActive(round);
    winnerObject->SetActive(!round);
    UiBase::Show(std::move(callback), closeShownUI, std::move(transition), autoBlock);
}

void MenuVictory::SetPlayer(const ContestantData& contestantData) {
    playerNameText->SetText(contestantData.name);
    playerNameText->color = contestantData.contestantColor.ui;
    if (particleSystem)
        SetColor(*particleSystem, contestantData.contestantColor.ui);
}

void MenuVictory::OnShowStart() {
    Ui::OnShowStart();
    leaving = false;
    const Curve& ease = Settings::Instance()->easeOutBackMedium;
    for (const auto& [line, from] :
         {std::pair{linePlayerNameRectTransform, -slideDistance}, {lineWinnerRectTransform, slideDistance}}) {
        // Each line keeps its own height; only x travels, from -1000 or 1000 to 0 in half a
        // second.
        const float y = line->AnchoredPosition().y;
        TweenAnchoredPosition(line, {0, y}, slideDuration).From({from, y}).SetEase(ease);
    }
    if (victoryType == VictoryTypes::Match && particleSystem)
        Tween::DelayedCall(this, confettiDelay, [this] { particleSystem->Play(); }).SetUnscaled();
    // A timer left from an earlier showing would otherwise close this one too early.
    hideTween.Kill();
    hideTween = Tween::DelayedCall(this, displayDuration, [this] {
                    // Emptied before the callback, so that Running is already false there and a
                    // Skip made from inside it returns at once.
                    hideTween = {};
                    onFinishCallback.InvokeOnce();
                    Hide();
                }).SetUnscaled();
}

void MenuVictory::OnHideEnd() {
    Ui::OnHideEnd();
    hideTween.Kill();
    hideTween = {};
    leaving = false;
}

void MenuVictory::Skip() {
    // Once the timer has fired or a skip has gone through, there is nothing left to cut short.
    if (!hideTween.IsActive())
        return;
    hideTween.Kill();
    hideTween = {};
    onFinishCallback.InvokeOnce();
    Hide();
}

void MenuVictory::ButtonSkipVictoryAnimation() {
    if (!FastSkip())
        return;
    skipButton->SetActive(false);
    Skip();
}

void MenuVictory::Hide(Callback<> callback, Ref<TransitionBase> transition, bool autoBlock) {
    // A call during the slide-out, or on a banner that isn't up, goes straight to the base without
    // a second slide.
    if (leaving || !IsShownOrAlmost()) {
        UiBase::Hide(std::move(callback), std::move(transition), autoBlock);
        return;
    }
    leaving = true;
    for (const auto& [line, to] :
         {std::pair{linePlayerNameRectTransform, -slideDistance}, {lineWinnerRectTransform, slideDistance}})
        TweenAnchoredPosition(line, {to, line->AnchoredPosition().y}, slideDuration).SetEase(Ease::InBack);
    // The base hides only after the lines are out, so the caller's callback and transition are
    // kept in the closure until then.
    Tween::DelayedCall(this, slideDuration, [this, callback = std::move(callback), transition, autoBlock]() mutable {
        UiBase::Hide(std::move(callback), std::move(transition), autoBlock);
    }).SetUnscaled();
}

} // namespace topsix
