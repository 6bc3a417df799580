#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

/// The plain cover under which the match puts the set back between rounds. It does nothing of its own: the match
/// shows it before the countdown and takes it down at once when the next round is ready.
class MenuRoundPreLoading : public Ui<MenuRoundPreLoading> {
public:
    REFLECT(MenuRoundPreLoading, Ui)
};

} // namespace topsix
