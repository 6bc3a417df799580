#pragma once

#include "engine/core/Color.h"
#include "engine/core/Routine.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "services/publisher_sdk/LMModuleSettings.h"
#include "services/publisher_sdk/LMSingleton.h"
#include "services/publisher_sdk/audio/LMAudioAdsModule.h"
#include "services/vendors/audio_ads/AudioAdSdk.h"

namespace topsix {

/// What the module of the audio-ad SDK is started with. The keys are authored, and empty here.
class LMOdeeoSettings : public LMModuleSettingsAbstract<LMOdeeoSettings> {
public:
    static constexpr const char* resourcePath = "Lumaro/LMOdeeoSettings";

    std::string appKeyForAndroid, appKeyForIOS, appStoreId;
    bool useAudioLogoAdFormat = true;
    bool useAudioBannerAdFormat = false;
    bool useAudioRewardedLogoAdFormat = false;
    bool useAudioRewardedBannerAdFormat = false;
    Color adUnitProgressBarTint = Color::White();
    AudioAdSdk::ActionButton skippableButtonType = AudioAdSdk::ActionButton::Close;
    float actionButtonDelayShowTime = 7;

    REFLECT(LMOdeeoSettings, LMModuleSettings,
            FIELDS(appKeyForAndroid, appKeyForIOS, appStoreId, useAudioLogoAdFormat, useAudioBannerAdFormat,
                   useAudioRewardedLogoAdFormat, useAudioRewardedBannerAdFormat, adUnitProgressBarTint,
                   skippableButtonType, actionButtonDelayShowTime))
};

/// The publisher's module of the audio-ad SDK: it starts the SDK with the player's consent, makes one unit per
/// format of the settings, and turns the SDK's events into the audio-ad events of the publisher SDK.
class LMOdeeo : public LMSingleton<LMOdeeo>, public LMAudioAdsModule {
public:
    static constexpr float pollSeconds = 0.2f, timeoutSeconds = 15;
    static constexpr int inLevelReward = 100;

    static constexpr int configValue = 1;

    LMOdeeo() : LMAudioAdsModule("Odeeo", "LMOdeeo", configValue) {}

    void Init(RectTransform* logoSlot, Canvas* canvas) override;
    void PlaySkippableAd(bool useImage, float countdown) override;
    void PlayRewardedAd(bool useImage) override;
    void StopPlayingAd() override;
    float DeviceVolumeLevel() const override;

protected:
    void OnDestroy() override;
    void OnAppPaused() override;
    void OnAppResumed() override;

private:
    using Format = AudioAdSdk::Format;

    void OnSdkInitialized(bool success);
    void CreateUnit(Format format);
    void Play(Format format, float countdown);
    void Subscribe();

    Handle<RectTransform> slot;
    Handle<Canvas> canvas;
    Routine waiting;
    bool hasCurrent = false;
    Format current = Format::Logo;
    bool adReady = false;

    REFLECT(LMOdeeo, Singleton)
};

} // namespace topsix
