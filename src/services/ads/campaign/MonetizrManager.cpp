/*
 * Connects the campaign SDK to the game's save, skins, banner and currency band. Initialize
 * registers the rewards and callbacks, and from then on the SDK drives the flow: OnRequestComplete
 * retries a teaser that was asked for too early, the reward lambdas pay into the player's save,
 * and OnUIVisible opens and closes one visit to a campaign's screen. Coins add up in coinCollected
 * during a visit and are celebrated when it closes. Two flags keep the wish for a teaser apart
 * from its actual state. Exceptions caught here do not reach the caller, so a failing campaign
 * does not stop the game.
 */
#include "services/ads/campaign/MonetizrManager.h"

#include "engine/assets/Checker.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/device/Device.h"
#include "framework/core/extensions/Lists.h"
#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "meta/collections/skins/SkinLibrary.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/home/MenuHome.h"
#include "platform/Log.h"
#include "services/ads/VorlaAdvertisement.h"
#include "services/ads/campaign/MonetizrSave.h"
#include "services/analytics/VorlaAnalytics.h"
#include "services/analytics/VorlaEvent.h"
#include "services/remote_config/RemoteConfigList.h"
#include "services/remote_config/VorlaRemoteConfig.h"
#include "services/vendors/advertising_id/AdvertisingIdClient.h"
#include "services/vendors/campaign/CampaignSdk.h"

namespace topsix {
namespace {

/// Above every screen, like the campaign's own.
constexpr int aboveScreens = 10000;
// Counted from the start of the celebration, the flight ends at 1 s, the count-up runs from 0.75 s
// to 1.25 s, and the band is put back at 2 s. A longer flight or count-up needs a longer hold, or
// the band leaves in the middle of it.
constexpr float countUpSeconds = 0.5f, flightSeconds = 1, countUpDelay = 0.75f, bandHoldSeconds = 2;

CampaignSdk& Sdk() {
    return CampaignSdk::Get();
}

// A title that is not set becomes an empty string, so registering a reward does not depend on it.
std::string Title(const Ref<ElementString>& title) {
    return title ? title->GetCurrent() : std::string();
}

// Handles its own failure so that Initialize carries on: without an id the SDK gets a default Info
// and the campaigns still start.
AdvertisingIdClient::Info AdvertisingId() {
    try {
        return AdvertisingIdClient::Get().GetAdvertisingIdInfo();
    } catch (const std::exception& error) {
        Log::Warning("[MonetizrManager] no advertising id: {}", error.what());
        return {};
    }
}

} // namespace

void MonetizrManager::Check(const Checker& check) const {
    check.Positive(rewardCoinAmout);
}

void MonetizrManager::Initialize() {
    if (isInitialized)
        return;
    // The flag is set as the last step, so an exception at any earlier step leaves the other
    // methods on their uninitialized path, even if the save has already been loaded.
    try {
        monetizrSave = MonetizrSave::CreateAndLoad(MonetizrSave::recordName);
        const AdvertisingIdClient::Info advertising = AdvertisingId();
        Sdk().SetAdvertisingId(advertising.id, advertising.limitAdTracking);
        if (const Handle<MenuHome> home = MenuHome::Instance())
            Sdk().SetTeaserParent(home->MonetrizrTeaserRectTransform().Get());
        // The reward callbacks capture this, so the manager has to outlive the SDK's use of them.
        // The skin reward ignores the amount it is given, since one payout is one skin.
        Sdk().RegisterReward({CampaignSdk::RewardType::Coins, rewardSkinSprite, Title(rewardSkinTitle), 1,
                              [] { return 0; }, [this](int) { PaySkin(); }});
        Sdk().RegisterReward({CampaignSdk::RewardType::AdditionalCoins, rewardCoinSprite, Title(rewardCoinTitle),
                              rewardCoinAmout, [] { return 0; }, [this](int amount) { PayCoins(amount); }});
        Sdk().Initialize(apiKey, {.requestComplete = {this, &MonetizrManager::OnRequestComplete},
                                  .uiVisible = {this, &MonetizrManager::OnUIVisible},
                                  .userEvent = {}});
        Sdk().SetSortingOrder(aboveScreens);
        isInitialized = true;
    } catch (const std::exception& error) {
        Log::Warning("[MonetizrManager] the brand campaigns did not start: {}", error.what());
    }
}

void MonetizrManager::ShowDailyPopup(Callback<> callback) {
    if (!isInitialized)
        return callback.InvokeOnce();
    try {
        SendFillRateEvent();
        const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance();
        if (!ads || ads->NoAds())
            callback.InvokeOnce();
        // Counts the requests that could have shown a popup, whether or not advertisements are
        // removed. Requests before a successful Initialize are not counted.
        monetizrSave->IncrementPopupPossibleDisplay();
        monetizrSave->Save();
    } catch (const std::exception& error) {
        Log::Error("[MonetizrManager] {}", error.what());
    }
    // The popup itself is never shown: whatever happened above, the match goes on, and only once.
    callback.InvokeOnce();
}

// Needs monetizrSave, which ShowDailyPopup and ShowTeaser ensure by checking isInitialized first.
// An inactive SDK leaves the flag unset, so a later call tries again.
void MonetizrManager::SendFillRateEvent() {
    try {
        if (monetizrSave->FillrateEventSended() || !Sdk().IsActiveAndEnabled())
            return;
        // The flag is saved before the event goes out: a failure in between loses the event but
        // cannot send it twice.
        monetizrSave->SetFillrateEventSended();
        monetizrSave->Save();
        VorlaAnalytics::Instance()->EventCustom("MonetizrFilled").Send();
    } catch (const std::exception&) {
    }
}

void MonetizrManager::ShowTeaser() {
    // Recorded before the check below, so a request made too early is kept and OnRequestComplete
    // can fulfil it.
    teaserWantToBeShown = true;
    if (!isInitialized)
        return;
    try {
        SendFillRateEvent();
        const Handle<VorlaRemoteConfig> remote = VorlaRemoteConfig::Instance();
        // The teaser needs the remote switch, an active SDK and no teaser already up, so repeated
        // calls do not show it twice.
        if (remote && remote->RemoteConfigs().MonetizrEnabled().Value() && !teaserShown && Sdk().IsActiveAndEnabled()) {
            teaserShown = true;
            Sdk().ShowTeaser();
        }
    } catch (const std::exception&) {
    }
}

void MonetizrManager::HideTeaser() {
    // Withdrawn first, so a campaign request that completes after the player has left does not
    // bring the teaser up.
    teaserWantToBeShown = false;
    if (!isInitialized || !teaserShown)
        return;
    try {
        if (Sdk().IsActiveAndEnabled()) {
            teaserShown = false;
            Sdk().HideTeaser();
        }
    } catch (const std::exception&) {
    }
}

void MonetizrManager::OnRequestComplete() {
    if (teaserWantToBeShown && !teaserShown)
        ShowTeaser();
}

void MonetizrManager::OnUIVisible(bool display) {
    const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance();
    if (display) {
        // Remembers whether this visit hid the banner, so that closing brings back just a banner
        // that was taken away here.
        bannerIsShown = ads && ads->IsBannerShouldBeDisplayed();
        if (bannerIsShown)
            ads->HideBanner();
        // Each visit counts from 0. Two payouts of 200 in one visit give 400 and a single
        // celebration.
        coinCollected = 0;
        return;
    }
    if (bannerIsShown && ads)
        ads->ShowBanner();
    // A campaign that ended its day hides its teaser, and the home shows it again only on the next day.
    if (teaserShown && !Sdk().IsActiveAndEnabled())
        teaserShown = false;
    if (coinCollected > 0)
        CelebrateCoins();
}

void MonetizrManager::PaySkin() {
    const Handle<SkinManager> skins = SkinManager::Existing();
    if (!skins || !skins->GetSkinLibrary())
        return;
    // Candidates are skins of the Default type that the player lacks. With three such skins and
    // two owned, the third is certain; with all three owned, nothing is paid.
    std::vector<Ref<Skin>> unowned;
    for (const Ref<Skin>& skin : skins->GetSkinLibrary()->elements)
        if (skin->SkinType() == SkinTypes::Default && !skin->IsOwned())
            unowned.push_back(skin);
    if (unowned.empty())
        return;
    const Ref<Skin> skin = RandomItem(unowned);
    skins->SetOwned(skin);
    skins->SetEquipped(skin);
    skins->GetSkinLibrary()->Save();
}

void MonetizrManager::PayCoins(int amount) {
    // Saved at once, as every grant is: the campaign's screen may be closed by the system before it reports.
    Game::Player().IncrementCurrency(amount);
    Game::Player().Save();
    coinCollected += amount;
}

void MonetizrManager::CelebrateCoins() {
    const Handle<MenuCurrency> band = MenuCurrency::Instance();
    if (!band)
        return;
    Canvas* canvas = band->GetComponent<Canvas>();
    // The 0 without a canvas is a mere placeholder, as restoring the order also requires a canvas.
    const int formerOrder = canvas ? canvas->sortingOrder : 0;
    if (canvas)
        canvas->sortingOrder = aboveScreens;
    const bool wasDisplayed = band->IsDisplayed();
    const int balance = Game::Player().Currency();
    // A hidden band is opened at the balance before the payout: with 1200 coins now and 200
    // collected, it starts from 1000. A band already on screen is left as it is and is not hidden
    // afterwards.
    if (!wasDisplayed) {
        band->Show(MenuCurrency::DisplayModes::Money, false, {}, false, {}, true);
        band->UpdateMoney(countUpSeconds, balance - coinCollected);
    }
    const Handle<Device> device = Device::Instance();
    // Without a device the size is zero and the coins start from the origin instead of the middle
    // of the screen.
    const Vec2 screen = device ? device->ScreenSize() : Vec2(0);
    band->PlayCollectMoney({screen.x / 2, screen.y / 2, 0}, flightSeconds);
    Tween::DelayedCall(band.Get(), countUpDelay, [band] { band->UpdateMoney(countUpSeconds); }).SetUnscaled();
    // The canvas is looked up again instead of captured, because the pointer may no longer be
    // valid after the delay.
    Tween::DelayedCall(band.Get(), bandHoldSeconds, [band, wasDisplayed, formerOrder] {
        if (!wasDisplayed)
            band->Hide();
        if (Canvas* canvas = band->GetComponent<Canvas>())
            canvas->sortingOrder = formerOrder;
    }).SetUnscaled();
}

} // namespace topsix
