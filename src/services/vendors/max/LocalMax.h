#pragma once

#include "engine/scene/Template.h"
#include "services/vendors/max/MaxSdk.h"

#include <map>

namespace topsix {

class HouseAdCard;

/// Serves the game's own house card in place of a network's video. A unit loads in `loadSeconds` of unscaled time,
/// or fails to with "No fill" while `noFill` is set; a show puts the card above everything, pays `revenue` for the
/// impression, and is over when the viewer closes the card. The banner is kept as a state and never drawn.
class LocalMax : public MaxSdk, public Tracked {
public:
    static constexpr int noFillCode = 204;
    static constexpr int notReadyCode = -23;
    static constexpr int cannotShowCode = -5602;
    static constexpr const char* networkName = "House";

    /// How the stand-in behaves; a test may change it at any time.
    struct Behaviour {
        float loadSeconds = 1;
        bool noFill = false;
        /// Shows fail, as when the video cannot be played.
        bool failShows = false;
        /// The show request itself throws, as a broken SDK would.
        bool throwOnShow = false;
        double revenue = 0.012;
        /// Above the input blocker of the screens.
        int sortingOrder = 1'000'000;
        Template<HouseAdCard> card{"screens/HouseAd"};
    };
    Behaviour behaviour;

    void Initialize(const std::string& sdkKey, Callback<> initialized) override;
    bool IsInitialized() const override { return initialized; }

    void Load(Format format, const std::string& unitId) override;
    bool IsReady(Format format, const std::string& unitId) const override;
    void Show(Format format, const std::string& unitId, const std::string& placement) override;
    void SetLocalExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) override;

    void CreateBanner(const std::string& unitId, Color background) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    float AdaptiveBannerHeight() const override { return 50; }
    float ScreenDensity() const override;
    bool IsTablet() const override;

    void ShowMediationDebugger() override;
    void SetVerboseLogging(bool enabled) override { verbose = enabled; }

    /// The card on screen, if any.
    HouseAdCard* Card() const { return shownCard.Get(); }
    /// What was set for the unit's next load, by key.
    const std::map<std::string, std::string>& ExtrasOf(const std::string& unitId) { return extras[unitId]; }
    int LoadCount() const { return loads; }

private:
    enum class State { Idle, Loading, Ready, Showing };
    struct Unit {
        State state = State::Idle;
        bool bannerShown = false;
    };
    /// Ids are unique within a format only.
    using Key = std::pair<Format, std::string>;

    AdInfo InfoOf(Format format, const std::string& unitId, const std::string& placement) const;
    void Finish(Format format, const std::string& unitId, const AdInfo& info);

    bool initialized = false;
    std::string sdkKey;
    std::map<Key, Unit> units;
    std::map<std::string, std::map<std::string, std::string>> extras;
    Handle<HouseAdCard> shownCard;
    int loads = 0;
    bool verbose = false;
};

} // namespace topsix
