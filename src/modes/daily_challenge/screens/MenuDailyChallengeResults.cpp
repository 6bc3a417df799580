/*
 * Runs the three screens that can close a run: retry after a loss, the prize after a win, and the
 * offer of another run. Each puts a video offer behind its yes button and reports the player's
 * choice through a callback invoked once; the no buttons do nothing while an offer is being asked.
 * The prize screen differs in that both of its buttons lead to PlayClaimPrize, which pays and
 * saves first and then plays a task sequence whose last step calls back.
 */
#include "modes/daily_challenge/screens/MenuDailyChallengeResults.h"

#include "engine/assets/Checker.h"
#include "engine/text/Label.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "framework/ui/transitions/Immediate.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "meta/screens/currency/MenuCurrency.h"

#include <cmath>

namespace topsix {

namespace {

constexpr float titleIn = 0.5f, titleFrom = 5;
constexpr float buttonsFade = 0.5f, beforeCount = 0.25f, countSeconds = 0.5f, afterCount = 0.75f;
// countUpAfter is 0.25 shorter than coinFlight, so the band's amount starts to rise before the
// flight time is over.
constexpr float coinFlight = 1, countUpAfter = 0.75f, countUp = 0.5f, bandHold = 1, finishAfter = 1;

void SetLive(const Handle<CanvasGroup>& group, bool live) {
    group->interactable = live;
    group->blocksPointers = live;
}

// Alpha alone would leave a hidden group open to touches, so the two change together.
void SetShown(const Handle<CanvasGroup>& group, bool shown) {
    group->alpha = shown ? 1.f : 0.f;
    SetLive(group, shown);
}

} // namespace

void MenuDailyChallengeRetry::SetMode(Modes mode) {
    // Both go off first, so a message left from an earlier loss cannot stay beside the new one.
    eliminatedMessage->SetActive(false);
    answerFasterMessage->SetActive(false);
    (mode == Modes::AnswerFaster ? answerFasterMessage : eliminatedMessage)->SetActive(true);
}

void MenuDailyChallengeRetry::OnShowStart() {
    Ui::OnShowStart();
    // A title fade left from the last showing would raise the alpha again after it is set to 0
    // below.
    Tween::KillAllOf(youLoseCanvasGroup.Get());
    SetShown(buttonsCanvasGroup, true);
    youLoseCanvasGroup->alpha = 0;
}

void MenuDailyChallengeRetry::OnShowEnd() {
    Ui::OnShowEnd();
    TweenAlpha(youLoseCanvasGroup, 1, titleIn);
    TweenScale(youLoseCanvasGroup->GetObject(), 1.f, titleIn).From(titleFrom).SetEase(Ease::OutBack);
}

void MenuDailyChallengeRetry::ButtonYes() {
    // No offer is opened when nobody is there to receive the answer, or while one is already being
    // asked.
    if (!onFinishCallback || offer.Asking())
        return;
    SetShown(buttonsCanvasGroup, false);
    Tween::KillAllOf(youLoseCanvasGroup.Get());
    youLoseCanvasGroup->alpha = 0;
    // The first callback starts the run again. The second brings the buttons and the title back,
    // so that the player can choose anew.
    offer.Ask(
        this, "DailyChallengeRevive", [this] { onFinishCallback.InvokeOnce(true); },
        [this] {
            SetShown(buttonsCanvasGroup, true);
            youLoseCanvasGroup->alpha = 1;
        });
}

void MenuDailyChallengeRetry::ButtonNo() {
    if (!offer.Asking())
        onFinishCallback.InvokeOnce(false);
}

void MenuDailyChallengeRetry::Check(const Checker& check) const {
    check.Required(buttonsCanvasGroup);
    check.Required(youLoseCanvasGroup);
    check.Required(eliminatedMessage);
    check.Required(answerFasterMessage);
}

void MenuDailyChallengeWinner::OnShowStart() {
    Ui::OnShowStart();
    // Steps left from an earlier showing must not run into this one, where they could call back
    // too early.
    sequence.Destroy();
    claiming = false;
    Tween::KillAllOf(buttonsCanvasGroup.Get());
    SetShown(buttonsCanvasGroup, true);
    prizeMoneyText->SetText(std::to_string(Settings::Instance()->dailyChallengePrize));
}

void MenuDailyChallengeWinner::OnShowEnd() {
    Ui::OnShowEnd();
    VibrationManager::Instance()->HapticSuccess();
}

void MenuDailyChallengeWinner::ButtonYes() {
    if (claiming)
        return;
    // Nothing is paid or hidden until the offer succeeds. No second callback is passed, as the
    // buttons have stayed as they were.
    offer.Ask(this, "DailyChallengePrize", [this] { PlayClaimPrize(2); });
}

void MenuDailyChallengeWinner::ButtonNo() {
    if (!offer.Asking())
        PlayClaimPrize(1);
}

void MenuDailyChallengeWinner::PlayClaimPrize(int multi) {
    // A second tap, or a video answered after a take, pays nothing more.
    if (std::exchange(claiming, true))
        return;
    // Touches are cut at once, since the fade takes half a second.
    SetLive(buttonsCanvasGroup, false);
    TweenAlpha(buttonsCanvasGroup, 0, buttonsFade).SetUnscaled();

    // The coins are the player's, and saved, as soon as the choice is made: a game left during the count keeps them.
    const int prize = Settings::Instance()->dailyChallengePrize, total = prize * multi;
    PlayerSave& player = Game::Player();
    // Read before the payment, because the band must start from the old amount. With 300 owned and
    // a prize of 50 doubled, 400 is saved at once, the label runs from 50 to 100, and the band
    // opens at 300.
    const int before = player.Currency();
    player.IncrementCurrency(total);
    player.Save();

    sequence.Destroy();
    sequence = TaskSequence(this);
    sequence.AddWait(beforeCount);
    // A single prize is already on the label, so only a multiplied one is counted up.
    if (multi > 1)
        sequence
            .AddTask([this, prize, total] {
                Tween::Float(prizeMoneyText.Get(), static_cast<float>(prize), static_cast<float>(total), countSeconds,
                             [label = prizeMoneyText](float value) {
                                 label->SetText(std::to_string(static_cast<int>(std::nearbyint(value))));
                             })
                    .SetEase(Ease::Linear)
                    .SetUnscaled();
            })
            .AddWait(countSeconds + afterCount);
    // Without a band these steps are left out and the sequence goes straight to its final wait.
    // With one, the last step here is held open until the band's hiding meets its condition.
    if (const Handle<MenuCurrency> band = MenuCurrency::Instance())
        sequence
            .AddTask([band, before] {
                band->Show(MenuCurrency::DisplayModes::Money, false, {}, false, std::make_shared<Immediate>(), true);
                band->UpdateMoney(0, before);
            })
            .AddTask([this, band] { band->PlayCollectMoney(prizeMoneyText->GetObject()->Position(), coinFlight); })
            .AddWait(countUpAfter)
            .AddTask([band] { band->UpdateMoney(countUp); })
            .AddWait(bandHold)
            .AddTaskCondition([band](TaskCondition& step) { band->Hide(step.Condition(), {}, true); });
    // The waits alone add up to 4.25 seconds for a doubled prize with the band, and to 3 for a
    // single one.
    sequence.AddWait(finishAfter).AddTask([this] { onFinishCallback.InvokeOnce(); }).Start();
}

void MenuDailyChallengeWinner::Check(const Checker& check) const {
    check.Required(prizeMoneyText);
    check.Required(buttonsCanvasGroup);
}

void MenuDailyChallengePlayAgain::OnShowStart() {
    Ui::OnShowStart();
    SetShown(buttonsCanvasGroup, true);
}

void MenuDailyChallengePlayAgain::ButtonYes() {
    if (!continueCallback || offer.Asking())
        return;
    // The buttons stay visible and only stop taking touches; the offer's second callback opens
    // them again.
    SetLive(buttonsCanvasGroup, false);
    offer.Ask(
        this, "DailyChallengeReplay", [this] { continueCallback.InvokeOnce(true); },
        [this] { SetLive(buttonsCanvasGroup, true); });
}

void MenuDailyChallengePlayAgain::ButtonNo() {
    if (!offer.Asking())
        continueCallback.InvokeOnce(false);
}

void MenuDailyChallengePlayAgain::Check(const Checker& check) const {
    check.Required(buttonsCanvasGroup);
}

} // namespace topsix
