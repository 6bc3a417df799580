/*
 * Lists the library's punishments for testers, with one cloned button for each. The clones are
 * made when the screen starts to show and given back once it has hidden, both by way of
 * `ClearButtons`. Without a library the list stays empty.
 */
#include "match/screens/debug/DebugPunishment.h"

#include "engine/assets/Checker.h"
#include "match/game/Settings.h"
#include "match/punishments/PunishmentLibrary.h"

namespace topsix {

void DebugPunishment::OnShowStart() {
    Ui::OnShowStart();
    // Shown again before it had hidden, it keeps one line a punishment all the same.
    ClearButtons();
    if (const Ref<Punishments::PunishmentLibrary>& library = Settings::Instance()->punishmentLibrary)
        for (const Ref<Punishments::PunishmentElement>& element : library->elements) {
            Uis::DebugPunishments::PunishmentButton* button = punishmentButton->Clone();
            // Placing each clone last keeps the buttons in the library's order.
            button->GetObject()->SetAsLastSibling();
            button->SetPunishment(element);
            punishmentButtons.emplace_back(button);
        }
}

void DebugPunishment::OnHideEnd() {
    Ui::OnHideEnd();
    ClearButtons();
}

void DebugPunishment::ClearButtons() {
    // An entry whose button is no longer there is passed over. Emptying the list afterwards keeps
    // a button from being given back twice.
    for (const auto& button : punishmentButtons)
        if (button)
            button->Unclone();
    punishmentButtons.clear();
}

} // namespace topsix
