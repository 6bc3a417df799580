#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"

#include <string>

namespace topsix {

/// The ad-mediation SDK: ad units that load, show and pay, each named by its id. What comes of a load or a show is
/// told through the events of the unit's format, always with the unit's id, on the main thread; a show is over with
/// its `hidden` or `displayFailed` event. Main thread only.
class MaxSdk {
public:
    enum class Format { Interstitial, Rewarded, Banner };

    /// What is known of one advertisement; the revenue of an impression is in US dollars.
    struct AdInfo {
        std::string adUnitId, adFormat, networkName, networkPlacement, placement, creativeId;
        double revenue = 0;
        std::string revenuePrecision;
    };
    struct Error {
        int code = 0;
        std::string message;
    };

    using AdEvent = Callback<const std::string&, const AdInfo&>;
    using ErrorEvent = Callback<const std::string&, const Error&>;

    struct Events {
        AdEvent loaded;
        ErrorEvent loadFailed;
        AdEvent displayed;
        ErrorEvent displayFailed;
        AdEvent clicked, hidden, revenuePaid;
        /// Rewarded videos only: the viewer has earned the reward, which may come before the video is closed.
        AdEvent rewardReceived;
    };

    /// The run's one.
    static MaxSdk& Get();
    virtual ~MaxSdk() = default;

    /// Calls back once ready; at once when it is already.
    virtual void Initialize(const std::string& sdkKey, Callback<> initialized) = 0;
    virtual bool IsInitialized() const = 0;

    Events& EventsOf(Format format) { return events[static_cast<int>(format)]; }

    /// Does nothing while the unit is loading or loaded.
    virtual void Load(Format format, const std::string& unitId) = 0;
    virtual bool IsReady(Format format, const std::string& unitId) const = 0;
    /// Shows a full-screen advertisement. Throws when the SDK is not initialized; a unit that is not ready fails
    /// through `displayFailed`.
    virtual void Show(Format format, const std::string& unitId, const std::string& placement) = 0;
    /// Handed to the networks with the unit's next load.
    virtual void SetLocalExtraParameter(const std::string& unitId, const std::string& key,
                                        const std::string& value) = 0;

    /// At the bottom centre of the screen, hidden until shown. Throws when it cannot be made.
    virtual void CreateBanner(const std::string& unitId, Color background) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    /// In density-independent pixels.
    virtual float AdaptiveBannerHeight() const = 0;
    /// Screen pixels for each density-independent pixel.
    virtual float ScreenDensity() const = 0;
    virtual bool IsTablet() const = 0;

    virtual void ShowMediationDebugger() = 0;
    /// Whether each load and show is logged; off unless asked for.
    virtual void SetVerboseLogging(bool enabled) = 0;

private:
    Events events[3];
};

} // namespace topsix
