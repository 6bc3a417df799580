#pragma once

#include "engine/assets/Reflect.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"

#include <string>

namespace topsix {

class Canvas;
class RectTransform;

/// The audio-advertisement SDK: short spoken advertisements played over the game while a small logo stays on
/// screen. One ad unit per format; what comes of a unit is told through `events` with its format, on the main
/// thread. A shown unit is over with `closed`. Main thread only.
class AudioAdSdk {
public:
    enum class Format { Logo, Banner, RewardedLogo, RewardedBanner };
    enum class ActionButton { Close, Mute };
    REFLECT_NESTED_ENUM(ActionButton, Close, Mute)

    struct Consent {
        bool gdprAccepted = false;
        bool doNotSell = true;
        bool childDirected = false;
        /// Empty unless the consent is of the industry's standard form.
        std::string consentString;
    };

    struct Events {
        Callback<Format> shown, closed, rewarded;
        Callback<Format, bool> availabilityChanged;
    };
    Events events;

    /// The run's one.
    static AudioAdSdk& Get();
    virtual ~AudioAdSdk() = default;

    /// `initialized` is called once, with whether the SDK runs.
    virtual void Initialize(const std::string& appKey, Callback<bool> initialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetDebugLogs(bool on) = 0;
    virtual void AddCustomAttribute(const std::string& key, const std::string& value) = 0;
    virtual void SetConsent(const Consent& consent) = 0;

    /// Replaces the unit of that format. The logo follows `rect` on `canvas`.
    virtual void CreateUnit(Format format, Color progressBarTint, int inLevelReward, RectTransform* rect,
                            Canvas* canvas) = 0;
    virtual bool HasUnit(Format format) const = 0;
    virtual void RemoveUnits() = 0;
    virtual void SetActionButton(Format format, ActionButton button, float delaySeconds) = 0;
    /// Throws when there is no unit of that format.
    virtual void Show(Format format, float countdownSeconds) = 0;
    virtual void Close(Format format) = 0;

    /// Lets the SDK measure the screen at the density that suits it; the scale is screen pixels per device unit.
    virtual void UseOptimalDpi() = 0;
    virtual float DeviceScale() const = 0;
    /// From 0 to 1.
    virtual float DeviceVolumeLevel() const = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

} // namespace topsix
