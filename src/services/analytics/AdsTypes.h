/*
 * Names the kinds of ad and what happens to them; since `EventAd` sends the enumerators' names in
 * lower case, renaming one changes the analytics data.
 */
#pragma once

#include "engine/assets/Reflect.h"

namespace topsix {

enum class AdsTypes { Banner, Interstitial, Rewarded };
REFLECT_ENUM(AdsTypes, Banner, Interstitial, Rewarded)

enum class AdsStatus { Show, Hide, Complete, Cancel, Click, Propose };
REFLECT_ENUM(AdsStatus, Show, Hide, Complete, Cancel, Click, Propose)

} // namespace topsix
