#pragma once

#include "match/screens/intros/MenuRoundCountdown.h"

namespace topsix {

/// The countdown before the third round.
class MenuRound3 : public MenuRoundCountdown<MenuRound3> {
    REFLECT(MenuRound3, MenuRoundCountdown)
};

} // namespace topsix
