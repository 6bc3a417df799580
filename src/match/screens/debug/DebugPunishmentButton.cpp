/*
 * Binds one button to a punishment and, when tapped, hands that punishment to the debug entry of
 * the offer screen.
 */
#include "match/screens/debug/DebugPunishmentButton.h"

#include "engine/assets/Checker.h"
#include "match/punishments/PunishmentElement.h"
#include "match/screens/popups/MenuPunishment.h"

namespace topsix::Uis::DebugPunishments {

// A null element empties the label but leaves the object's earlier name.
void PunishmentButton::SetPunishment(Ref<Punishments::PunishmentElement> element) {
    punishment = std::move(element);
    text->SetText(punishment ? punishment->name : "");
    // So that a script can tell the lines apart.
    if (punishment)
        GetObject()->name = punishment->AnalyticsName();
}

// Does nothing without an offer screen or while no punishment is set.
void PunishmentButton::OnClick() {
    if (const Handle<MenuPunishment> offer = MenuPunishment::Instance(); offer && punishment)
        offer->ButtonDebugPunishment(punishment.get());
}

} // namespace topsix::Uis::DebugPunishments
