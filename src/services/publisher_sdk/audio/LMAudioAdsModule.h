#pragma once

#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/audio/LMAudioAdsCallbacks.h"

#include <string>

namespace topsix {

class Canvas;
class RectTransform;

/// One audio-advertisement module of the publisher SDK, as the audio-ad manager drives it. A module is activated
/// when the SDK's remote value "AudioAdsConfig" holds the digit of its `ConfigValue`. The operations of the base
/// log, send the publisher's design event and tell the module's and the manager's callbacks.
class LMAudioAdsModule : public LMModuleTemplate {
public:
    LMAudioAdsModule(std::string moduleName, std::string remoteConfigKey, int configValue)
        : LMModuleTemplate(std::move(moduleName), std::move(remoteConfigKey)), configValue(configValue) {}

    int ConfigValue() const { return configValue; }
    LMAudioAdsCallbacks audioCallbacks;
    LMModuleCallbacks& ModuleCallbacks() override { return audioCallbacks; }

    virtual void Init(RectTransform* logoSlot, Canvas* canvas) = 0;
    virtual void PlaySkippableAd(bool useImage, float countdown) = 0;
    virtual void PlayRewardedAd(bool useImage) = 0;
    virtual void StopPlayingAd() = 0;
    virtual float DeviceVolumeLevel() const = 0;

    void SkippablePlayed();
    void SkippableCompleted();
    void RewardedPlayed();
    void RewardedCompleted();
    void AdLoadCompleted(bool loaded);

private:
    void Tell(const char* log, const char* designEvent, const char* type, Callback<> LMAudioAdsCallbacks::*event);

    int configValue;
};

} // namespace topsix
