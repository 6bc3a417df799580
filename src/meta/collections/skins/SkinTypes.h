#pragma once

#include "engine/assets/Reflect.h"

namespace topsix {

/// How a skin is won.
enum class SkinTypes {
    /// With coins, chests and offers.
    Default,
    /// By a video in the shop.
    RewardedShop,
    /// The player has it from the first start.
    Vip,
};
REFLECT_ENUM(SkinTypes, Default, RewardedShop, Vip)

/// Which slot of the offer a `Default` skin goes to.
enum class SkinDefaultSubtypes { Currency, Rewarded, RewardedPremium };
REFLECT_ENUM(SkinDefaultSubtypes, Currency, Rewarded, RewardedPremium)

} // namespace topsix
