#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/graphics/Sprite.h"

#include <functional>
#include <string>

namespace topsix {

class RectTransform;

/// The brand-campaign SDK: sponsored mini-experiences opened from a teaser, which pay the game's own rewards. The
/// game registers its reward kinds, starts the SDK with its key, and shows the teaser where it wants it. The SDK
/// calls `requestComplete` once its campaigns are loaded, `uiVisible` when its campaign screen opens and closes,
/// and pays a finished campaign through the reward's `pay`, before the screen closes. Main thread only.
class CampaignSdk {
public:
    enum class RewardType { Coins = 1, AdditionalCoins = 2 };

    struct Reward {
        RewardType type = RewardType::Coins;
        Ref<Sprite> icon;
        std::string title;
        int amount = 1;
        /// What the player holds of it now, shown beside the offer.
        std::function<int()> currentBalance;
        /// Gives the player the amount.
        std::function<void(int amount)> pay;
    };

    struct Callbacks {
        Callback<> requestComplete;
        Callback<bool> uiVisible;
        Callback<const std::string&> userEvent;
    };

    /// The run's one.
    static CampaignSdk& Get();
    virtual ~CampaignSdk() = default;

    virtual void SetAdvertisingId(const std::string& id, bool limitAdTracking) = 0;
    /// One per type; a second of the same type replaces the first.
    virtual void RegisterReward(Reward reward) = 0;
    /// Throws when it cannot start.
    virtual void Initialize(const std::string& apiKey, Callbacks callbacks) = 0;
    /// Started, with a campaign to offer.
    virtual bool IsActiveAndEnabled() const = 0;

    /// The teaser stands at (0, 0) under `parent` from then on; until it is shown it stays hidden.
    virtual void SetTeaserParent(RectTransform* parent) = 0;
    virtual void ShowTeaser() = 0;
    virtual void HideTeaser() = 0;
    /// The order of the canvas of its campaign screen among the screens.
    virtual void SetSortingOrder(int order) = 0;
};

} // namespace topsix
