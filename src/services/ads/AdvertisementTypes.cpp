/*
 * Hands the advertisement classes to `AddTypes`: the facade and its save, the rewarded and banner
 * views, campaigns, audio advertisements and those placed inside the game. They come from the
 * game's own services, the publisher SDK and the vendor folders alike. `AddServicesTypes` calls
 * this as part of its own list.
 */
#include "services/ads/AdvertisementTypes.h"

#include "engine/assets/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/EllipseShape.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "services/ads/AdsBanner.h"
#include "services/ads/BackgroundAds.h"
#include "services/ads/RewardedAvailablePop.h"
#include "services/ads/RewardedAvailablePunishmentButton.h"
#include "services/ads/RewardedOfferPreview.h"
#include "services/ads/VorlaAdvertisement.h"
#include "services/ads/VorlaAdvertisementSave.h"
#include "services/ads/audio/AudioAds.h"
#include "services/ads/audio/AudioMobBannerFollower.h"
#include "services/ads/audio/OdeeoLogoAds.h"
#include "services/ads/campaign/MonetizrManager.h"
#include "services/ads/campaign/MonetizrSave.h"
#include "services/ads/ingame/InGameAdsBillboard.h"
#include "services/publisher_sdk/audio/LMGadsmeAudio.h"
#include "services/publisher_sdk/audio/LMOdeeo.h"
#include "services/publisher_sdk/ingame/LMClickHandlers.h"
#include "services/publisher_sdk/ingame/LMInGameAdModules.h"
#include "services/vendors/audio_ads/AudioAdLogo.h"
#include "services/vendors/audio_ads/AudioMobPlugin.h"
#include "services/vendors/campaign/CampaignCard.h"
#include "services/vendors/campaign/LocalCampaignSave.h"
#include "services/vendors/ingame_ads/InGameAdPlacement.h"
#include "services/vendors/max/HouseAdCard.h"

namespace topsix {

// The mediation adapters are absent from this list: `Mediation::CreateMediation` makes them
// directly and hands them over in a `unique_ptr`.
void AddAdvertisementTypes() {
    AddTypes<VorlaAdvertisement, VorlaAdvertisementSave, RewardedAvailableButton, RewardedAvailablePunishmentButton>();
    // `AdsEvent` is not in this group; `AddServicesTypes` lists it.
    AddTypes<RewardedAvailablePop, BackgroundAds, AdsBanner, RewardedOfferPreview, HouseAdCard>();
    AddTypes<MonetizrManager, MonetizrSave, CampaignCard, CampaignTeaser, LocalCampaignSave>();
    AddTypes<AudioAds, LMOdeeo, LMOdeeoSettings, LMGadsmeAudio, AudioAdLogo>();
    // Settings are listed as classes of their own beside the modules. `LMAnzuSettings` stands here
    // without `LMAnzu`, which `AddServicesTypes` lists.
    AddTypes<InGameAdsBillboard, InGameAdPlacement, LMAdverty, LMGadsme, LMAnzuSettings, LMAdvertySettings>();
    AddTypes<LMAnzuClickablePlacement, LMInMenuClickHandler>();
    AddTypes<OdeeoLogoAds, OdeeoLogoPlacement, AudioMobBannerFollower, AudioMobPlugin>();
}

} // namespace topsix
