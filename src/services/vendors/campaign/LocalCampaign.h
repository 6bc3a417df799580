#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "services/vendors/campaign/CampaignSdk.h"

#include <map>

namespace topsix {

class CampaignCard;
class CampaignTeaser;
class LocalCampaignSave;

/// Serves one house campaign a day. Its campaigns arrive `loadSeconds` of unscaled time after the start, or none
/// while `noCampaign` is set. The teaser opens the card above every screen; a claimed card pays the reward of
/// `rewardType`, and the campaign is over until the next local day.
class LocalCampaign : public CampaignSdk, public Tracked {
public:
    struct Behaviour {
        float loadSeconds = 1.5f;
        bool noCampaign = false;
        /// The start itself throws, as a broken SDK would.
        bool throwOnInitialize = false;
        RewardType rewardType = RewardType::AdditionalCoins;
        Template<CampaignTeaser> teaser{"screens/CampaignTeaser"};
        Template<CampaignCard> card{"screens/CampaignCard"};
    };
    Behaviour behaviour;

    void SetAdvertisingId(const std::string& id, bool limitAdTracking) override;
    void RegisterReward(Reward reward) override;
    void Initialize(const std::string& apiKey, Callbacks callbacks) override;
    bool IsActiveAndEnabled() const override;

    void SetTeaserParent(RectTransform* parent) override { teaserParent = parent; }
    void ShowTeaser() override;
    void HideTeaser() override;
    void SetSortingOrder(int order) override { sortingOrder = order; }

    /// The teaser while it is up, and the card on screen.
    CampaignTeaser* Teaser() const;
    CampaignCard* Card() const { return shownCard.Get(); }
    const std::string& AdvertisingId() const { return advertisingId; }
    bool LimitAdTracking() const { return limitAdTracking; }
    int SortingOrder() const { return sortingOrder; }

private:
    void Open();
    void Claim();
    void Close();
    long long Today() const;

    bool initialized = false;
    bool loaded = false;
    Callbacks callbacks;
    std::map<RewardType, Reward> rewards;
    Ref<LocalCampaignSave> save;
    Handle<RectTransform> teaserParent;
    Handle<CampaignTeaser> teaser;
    Handle<CampaignCard> shownCard;
    std::string advertisingId;
    bool limitAdTracking = false;
    int sortingOrder = 0;
};

} // namespace topsix
