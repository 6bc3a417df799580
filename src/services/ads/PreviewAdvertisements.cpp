/*
 * Brings up the publisher's mediation and, when it reports, the facade, which is initialized only
 * if it has no mediation yet.
 */
#include "services/ads/PreviewAdvertisements.h"

#include "services/ads/PublisherMediationNetwork.h"
#include "services/ads/VorlaAdvertisement.h"
#include "services/publisher_sdk/LMMediation.h"
#include "services/publisher_sdk/LMMediationCallbacks.h"

namespace topsix::PreviewAdvertisements {

namespace {

void StartFacade() {
    const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance();
    if (ads->GetMediation())
        return;
    ads->Initialize();
    ads->SetNoAds(true, false);
}

} // namespace

// Listens before starting, so that a report made during the start is not missed.
void Start(const Tracked* owner) {
    LMMediation::Callbacks().OnInitialized.Add({owner, [](bool) { StartFacade(); }});
    PublisherMediationNetwork::Start();
}

} // namespace topsix::PreviewAdvertisements
