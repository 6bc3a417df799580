#pragma once

#include "services/publisher_sdk/LMMediationNetwork.h"
#include "services/vendors/max/MaxSdk.h"

namespace topsix {

/// The publisher SDK's mediation module over the ad-mediation SDK. It keeps its interstitial and rewarded units
/// loaded, retrying a failed load after 2, 4, 8... up to 64 s, and tells the module's callbacks what comes of them.
class PublisherMediationNetwork : public LMMediationNetwork, public Tracked {
public:
    struct Units {
        std::string interstitial, rewarded, banner;
    };

    explicit PublisherMediationNetwork(Units units);
    ~PublisherMediationNetwork() override;

    /// Starts the module once: the SDK is initialized, this network given to the module, and the module reports.
    /// Its units are those of the ad-mediation SDK's settings.
    static void Start();

    bool IsReady(LMAdType type, const std::string& unitId) const override;
    void Show(LMAdType type, const std::string& unitId, const std::string& placement) override;
    void Hide(LMAdType type) override;

private:
    void Listen(MaxSdk::Format format);
    void Load(MaxSdk::Format format);
    const std::string& UnitOf(MaxSdk::Format format) const;
    std::string Chosen(MaxSdk::Format format, const std::string& unitId) const;

    Units units;
    int retries[2] = {};
    bool bannerMade = false;
};

} // namespace topsix
