#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "services/vendors/audio_ads/AudioAdSdk.h"

#include <map>

namespace topsix {

class AudioAdLogo;

/// Plays the house's own audio advertisement: this engine has no sound, so it shows the logo of the advertisement
/// in the unit's rectangle for the advertisement's length, and tells its start, its end and, for a rewarded unit,
/// its reward. It starts `initSeconds` of unscaled time after it was asked to, or never while `neverStarts` is set.
class LocalAudioAds : public AudioAdSdk, public Tracked {
public:
    struct Behaviour {
        float initSeconds = 0.5f;
        bool neverStarts = false;
        float volume = 0.6f;
        Template<AudioAdLogo> logo{"screens/AudioAdLogo"};
    };
    Behaviour behaviour;

    void Initialize(const std::string& appKey, Callback<bool> initialized) override;
    bool IsInitialized() const override { return initialized; }
    void SetDebugLogs(bool on) override { debugLogs = on; }
    void AddCustomAttribute(const std::string& key, const std::string& value) override { attributes[key] = value; }
    void SetConsent(const Consent& given) override { consent = given; }

    void CreateUnit(Format format, Color progressBarTint, int inLevelReward, RectTransform* rect,
                    Canvas* canvas) override;
    bool HasUnit(Format format) const override { return units.contains(format); }
    void RemoveUnits() override;
    void SetActionButton(Format format, ActionButton button, float delaySeconds) override;
    void Show(Format format, float countdownSeconds) override;
    void Close(Format format) override;

    void UseOptimalDpi() override {}
    float DeviceScale() const override;
    float DeviceVolumeLevel() const override { return behaviour.volume; }
    void OnApplicationPause(bool paused) override { this->paused = paused; }

    /// The logo on screen, if any.
    AudioAdLogo* Logo() const { return logo.Get(); }
    const std::map<std::string, std::string>& Attributes() const { return attributes; }
    const Consent& GivenConsent() const { return consent; }
    int Shows() const { return shows; }

private:
    struct Unit {
        Handle<RectTransform> rect;
        bool available = true;
    };

    void Finish(Format format);

    bool initialized = false;
    bool debugLogs = false;
    bool paused = false;
    Consent consent;
    std::map<std::string, std::string> attributes;
    std::map<Format, Unit> units;
    Handle<AudioAdLogo> logo;
    int shows = 0;
};

} // namespace topsix
