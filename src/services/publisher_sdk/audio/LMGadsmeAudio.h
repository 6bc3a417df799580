#pragma once

#include "services/publisher_sdk/LMSingleton.h"
#include "services/publisher_sdk/audio/LMAudioAdsModule.h"

namespace topsix {

/// The audio advertisements of the third in-game SDK, which it starts through the shared start of that SDK. One
/// advertisement is kept preloaded.
class LMGadsmeAudio : public LMSingleton<LMGadsmeAudio>, public LMAudioAdsModule {
public:
    static constexpr int configValue = 3;

    LMGadsmeAudio() : LMAudioAdsModule("GadsmeAudio", "LMGadsmeAudio", configValue) {}

    void Init(RectTransform* logoSlot, Canvas* canvas) override;
    void PlaySkippableAd(bool useImage, float countdown) override;
    void PlayRewardedAd(bool useImage) override;
    void StopPlayingAd() override;
    float DeviceVolumeLevel() const override { return -1; }

protected:
    void OnDestroy() override;

private:
    bool ready = false;

    REFLECT(LMGadsmeAudio, Singleton)
};

} // namespace topsix
