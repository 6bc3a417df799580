/*
 * Shows a running count and switches between a searching panel and a tap panel. Each showing
 * starts in search mode without a fade, and SetModeCompleted later swaps the panels and turns the
 * button on. UpdateSearch changes only the label, not the mode.
 */
#include "modes/tournaments/screens/MenuTournamentSearching.h"

#include "engine/assets/Checker.h"
#include "engine/text/Label.h"
#include "modes/tournaments/screens/TapToContinue.h"

namespace topsix {

void MenuTournamentSearching::Check(const Checker& check) const {
    check.Required(numberText);
    check.Required(searchingCanvasGroup);
    check.Required(tapToContinueCanvasGroup);
    check.Required(fullScreenButton);
}

void MenuTournamentSearching::OnShowStart() {
    Ui::OnShowStart();
    SetModeSearch(0);
}

void MenuTournamentSearching::UpdateSearch(int current, int count) {
    numberText->SetText(std::to_string(current) + "/" + std::to_string(count));
}

void MenuTournamentSearching::SetModeSearch(float duration) {
    const float half = duration / 2;
    TapToContinue::SetButton(fullScreenButton, false);
    // The panels follow each other: with a duration of 0.5 the tap fades out in the first 0.25 s,
    // and this group fades in during the next.
    TapToContinue::Fade(searchingCanvasGroup, 1, half, half);
    TapToContinue::Fade(tapToContinueCanvasGroup, 0, half);
}

void MenuTournamentSearching::SetModeCompleted(float duration) {
    const float half = duration / 2;
    TapToContinue::Fade(searchingCanvasGroup, 0, half);
    TapToContinue::Fade(tapToContinueCanvasGroup, 1, half, half);
    TapToContinue::SetButton(fullScreenButton, true);
}

} // namespace topsix
