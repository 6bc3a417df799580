#pragma once

#include "services/ads/RewardedAvailableButton.h"

namespace topsix {

/// The same as `RewardedAvailableButton` for a button that keeps its colours: only its icon and whether it can be
/// pressed follow the readiness, at once.
class RewardedAvailablePunishmentButton : public RewardedAvailableButton {
public:
    RewardedAvailablePunishmentButton() { colored = false; }

    REFLECT(RewardedAvailablePunishmentButton, RewardedAvailableButton)
};

} // namespace topsix
