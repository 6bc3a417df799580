#pragma once

#include "match/screens/intros/MenuRoundCountdown.h"

namespace topsix {

/// The countdown before the second round.
class MenuRound2 : public MenuRoundCountdown<MenuRound2> {
    REFLECT(MenuRound2, MenuRoundCountdown)
};

} // namespace topsix
