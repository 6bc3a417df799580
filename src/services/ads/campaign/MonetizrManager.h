#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/graphics/Sprite.h"
#include "framework/core/singletons/Singleton.h"
#include "framework/localization/elements/ElementString.h"

namespace topsix {

class MonetizrSave;

/// The game's side of the brand campaigns: it starts their SDK with the game's two rewards, shows the teaser while
/// the home screen is up, pays what a campaign earns and celebrates the coins with the currency band once the
/// campaign's screen closes. It also answers the match's request for the daily campaign popup, which under
/// advertisement removal never shows. Until `Initialize` succeeds every request is answered at once.
class MonetizrManager : public Singleton<MonetizrManager> {
public:
    /// Called once by the start-up. Whatever fails leaves the manager uninitialized for the run.
    void Initialize();
    bool IsInitialized() const { return isInitialized; }

    /// Calls back exactly once, at once: the popup is never shown.
    void ShowDailyPopup(Callback<> callback);
    void ShowTeaser();
    void HideTeaser();
    /// Tells "MonetizrFilled" once per installation, when the SDK first has a campaign.
    void SendFillRateEvent();

    const Ref<MonetizrSave>& GetMonetizrSave() const { return monetizrSave; }
    bool TeaserShown() const { return teaserShown; }
    int RewardCoinAmount() const { return rewardCoinAmout; }

    void Check(const Checker& check) const;

private:
    void OnRequestComplete();
    void OnUIVisible(bool display);
    void PaySkin();
    void PayCoins(int amount);
    void CelebrateCoins();

    bool isInitialized = false;
    std::string apiKey;
    Ref<Sprite> rewardSkinSprite, rewardCoinSprite;
    Ref<ElementString> rewardSkinTitle, rewardCoinTitle;
    int rewardCoinAmout = 200;
    Ref<MonetizrSave> monetizrSave;
    bool teaserWantToBeShown = false;
    bool teaserShown = false;
    int coinCollected = 0;
    bool bannerIsShown = false;

    REFLECT(MonetizrManager, Singleton,
            FIELDS(apiKey, rewardSkinSprite, rewardSkinTitle, rewardCoinSprite, rewardCoinTitle, rewardCoinAmout))
};

} // namespace topsix
