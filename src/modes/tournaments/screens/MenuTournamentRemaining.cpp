/*
 * Shows how many contestants remain, counting on request, and offers a tap to go on. Each showing
 * first takes the tap away, so DisplayTapToContinue belongs after the showing has started. The
 * count and the pending tap are held in separate tweens, and restarting one leaves the other
 * alone.
 */
#include "modes/tournaments/screens/MenuTournamentRemaining.h"

#include "engine/assets/Checker.h"
#include "engine/core/Math.h"
#include "engine/text/Label.h"
#include "modes/tournaments/screens/TapToContinue.h"

namespace topsix {

namespace {

constexpr float tapDelay = 0.25f, tapFade = 0.25f;

} // namespace

void MenuTournamentRemaining::Check(const Checker& check) const {
    check.Required(remainingCountText);
    check.Required(remainingCanvasGroup);
    check.Required(tapToContinueCanvasGroup);
    check.Required(fullScreenButton);
}

void MenuTournamentRemaining::OnShowStart() {
    Ui::OnShowStart();
    TapToContinue::Withdraw(buttonTween, tapToContinueCanvasGroup, fullScreenButton);
    TapToContinue::PopIn(remainingCanvasGroup);
}

void MenuTournamentRemaining::SetRemainingCount(int from, int to, float duration) {
    // Two counts running at once would both write to the label.
    countTween.Kill();
    const auto show = [this](int count) { remainingCountText->SetText(std::to_string(count)); };
    if (duration <= 0)
        return show(to);
    show(from);
    countTween = Tween::Custom(this, duration, [show, from, to](float t) {
        // From 16 to 8, a `t` of 0.5 gives 16 - 8 * 0.5 = 12.
        show(RoundToInt(static_cast<float>(from) + static_cast<float>(to - from) * t));
    });
    countTween.SetUnscaled();
}

void MenuTournamentRemaining::DisplayTapToContinue() {
    TapToContinue::Offer(this, buttonTween, tapToContinueCanvasGroup, fullScreenButton, tapFade, tapDelay);
}

} // namespace topsix
