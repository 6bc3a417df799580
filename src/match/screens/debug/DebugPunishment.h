#pragma once

#include "framework/ui/screens/Ui.h"
#include "match/screens/debug/DebugPunishmentButton.h"

#include <vector>

namespace topsix {

/// Beside the punishment offer, with `Settings.debug`: a button for each punishment of the library, in its order,
/// that plays that one. The buttons are made each time it shows and handed back when it has hidden.
class DebugPunishment : public Ui<DebugPunishment> {
public:
    Handle<Uis::DebugPunishments::PunishmentButton> punishmentButton;
    std::vector<Handle<Uis::DebugPunishments::PunishmentButton>> punishmentButtons;

    void Check(const Checker& check) const { check.Required(punishmentButton); }

protected:
    void OnShowStart() override;
    void OnHideEnd() override;

private:
    void ClearButtons();

    REFLECT(DebugPunishment, Ui, FIELDS(punishmentButton))
};

} // namespace topsix
