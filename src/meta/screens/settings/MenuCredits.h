#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

/// Who made the game, and what it is made with: the libraries and fonts that come with it, with their licences.
class MenuCredits : public Ui<MenuCredits> {
public:
    void ButtonClose() { Hide(); }

    REFLECT(MenuCredits, Ui, METHODS(ButtonClose))
};

} // namespace topsix
