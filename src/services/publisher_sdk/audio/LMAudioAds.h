#pragma once

#include "services/publisher_sdk/audio/LMAudioAdsCallbacks.h"

namespace topsix {

class Canvas;
class LMAudioAdsModule;
class RectTransform;

/// The publisher SDK's audio advertisements. `Start` initializes the activated modules once, and the first of them
/// that reports success plays what is asked; before that, a play request throws.
namespace LMAudioAds {

void Start();
/// Where the logo of an advertisement goes; kept for the modules that start after.
void SetLogoSlot(RectTransform* slot, Canvas* canvas);
void PlaySkippableAd(bool useImage, float countdown);
void PlayRewardedAd(bool useImage);
void StopAd();
/// From 0 to 1; -1 without a module.
float DeviceVolumeLevel();
/// The module that plays; none until one has started.
LMAudioAdsModule* Current();

LMAudioAdsCallbacks& Callbacks();

} // namespace LMAudioAds

} // namespace topsix
