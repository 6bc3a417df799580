#pragma once

#include "framework/build/ProjectSettings.h"
#include "framework/ui/screens/VorlaUi.h"
#include "services/ServiceTest.h"
#include "services/ads/PublisherMediationNetwork.h"
#include "services/ads/VorlaAdvertisement.h"
#include "services/vendors/max/HouseAdCard.h"
#include "services/vendors/max/LocalMax.h"

namespace topsix {

/// A run whose advertisement facade is served by the house card of the ad-mediation stand-in.
class AdsTest : public ServiceTest {
protected:
    /// Long enough for a first load, with its bid.
    static constexpr float loadTime = 1.5f;

    static VorlaAdvertisement& Ads() { return *VorlaAdvertisement::Instance(); }
    static LocalMax& Sdk() { return static_cast<LocalMax&>(MaxSdk::Get()); }

    /// As the start-up does: the adapter of the settings, once the publisher's mediation has reported.
    static void Start(MediationTypes type) {
        ProjectSettings::Instance()->vorlaAdvertisement.mediationType = type;
        if (type == MediationTypes::Lumaro)
            PublisherMediationNetwork::Start();
        Ads().Initialize();
        Ads().SetNoAds(true, false);
    }

    /// The house card on screen.
    static HouseAdCard& Card() {
        HouseAdCard* card = Sdk().Card();
        if (!card)
            throw std::runtime_error("no house card is shown");
        return *card;
    }
};

} // namespace topsix
