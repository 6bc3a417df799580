/*
 * Fills the per-run tables of callbacks through which the framework, the screens and the SDK
 * wrappers reach the game. Filling only stores lambdas: each looks up what it needs when it is
 * called, so the tables can be filled before any singleton exists. Where a singleton may be
 * absent, the lambda tests the handle and does nothing or gives a fallback. Those that go through
 * `Settings` use the instance untested, so they may be called only once that asset is loaded.
 */
#include "app/Seams.h"

#include "framework/cameras/VorlaCamera.h"
#include "framework/localization/LocalizationSeams.h"
#include "framework/localization/elements/ElementKinds.h"
#include "framework/ui/haptics/VibrationSwitch.h"
#include "framework/ui/safe_area/BannerState.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/debug/MenuTournamentDebug.h"
#include "meta/screens/ScreenSeams.h"
#include "meta/screens/settings/MenuSettings.h"
#include "meta/screens/shop/MenuShop.h"
#include "modes/daily_challenge/DailyChallengeData.h"
#include "modes/tournaments/Tournament.h"
#include "modes/tournaments/TournamentManager.h"
#include "services/ads/VorlaAdvertisement.h"
#include "services/ads/campaign/MonetizrManager.h"
#include "services/privacy/VorlaAppPrivacy.h"
#include "services/publisher_sdk/LMAnalytics.h"
#include "services/sdk/SdkPrivacy.h"

namespace topsix {
namespace {

/// The stage is hidden behind the shop, so it need not be drawn.
void SetMainCamera(bool on) {
    if (const Handle<VorlaCamera> root = VorlaCamera::Existing())
        root->SetStageDrawn(on);
}

/// The home's way into the shop and back: the shop hides once the home has heard of the back button.
void ShowShop(Callback<> back) {
    const Handle<MenuShop> shop = MenuShop::Instance();
    // Without a shop the home is told at once that the player is back, so it does not wait for a
    // screen that never shows.
    if (!shop)
        return back.Invoke();
    // Set before `Show`, so that the way back is in place once the shop is up. The lambda holds
    // its own copies of `shop` and `back`, since it runs long after this function has returned.
    // The stage is drawn again first, while the shop still covers it.
    shop->SetOnBackCallback({shop.Get(), [shop, back] {
                                 SetMainCamera(true);
                                 back.Invoke();
                                 shop->Hide();
                             }});
    // Handed over as a callback, so the stage is not switched off here but when `Show` calls back.
    shop->Show({shop.Get(), [] { SetMainCamera(false); }});
}

// Null stands both for no manager and for a manager without a tournament, so callers need one
// test.
Tournament* CurrentTournament() {
    const Handle<TournamentManager> manager = TournamentManager::Existing();
    return manager ? manager->CurrentTournament() : nullptr;
}

/// What the home screen starts: the tournament that the player stands in.
void FillScreenSeams() {
    ScreenSeams& screens = PerRun<ScreenSeams>();
    screens.playTournament = [] {
        if (Tournament* tournament = CurrentTournament())
            tournament->PlayTournament({});
    };
    screens.isTutorial = [] {
        const Tournament* tournament = CurrentTournament();
        // No tournament counts as the tutorial; the test also keeps the null pointer from being
        // read.
        return !tournament || tournament->tournamentData.type == TournamentData::Types::Tutorial;
    };
    screens.showSettings = [] {
        if (const Handle<MenuSettings> settings = MenuSettings::Instance())
            settings->Show();
    };
    screens.showTournamentDebug = [] {
        if (const Handle<MenuTournamentDebug> debug = MenuTournamentDebug::Instance())
            debug->Show();
    };
    screens.hideTournamentDebug = [] {
        // Asks whether the menu is displayed first, so a call while it is hidden does nothing.
        if (const Handle<MenuTournamentDebug> debug = MenuTournamentDebug::Instance(); debug && debug->IsDisplayed())
            debug->Hide();
    };
    screens.showShop = ShowShop;
    screens.openDailyChallenge = [] { Settings::Instance()->dailyChallengeData->OpenFromHome(); };
    screens.showTeaser = [] {
        if (const Handle<MonetizrManager> campaigns = MonetizrManager::Existing())
            campaigns->ShowTeaser();
    };
    screens.hideTeaser = [] {
        if (const Handle<MonetizrManager> campaigns = MonetizrManager::Existing())
            campaigns->HideTeaser();
    };
}

/// What the privacy layer says, and no consent while it does not exist.
template <class F>
auto AskPrivacy(F ask) {
    // The `&&` skips `ask` when there is no layer and makes the answer false. That holds for
    // `isGdpr` and `isCcpa` too: without a layer neither law is reported as applying.
    return [ask] {
        const Handle<VorlaAppPrivacy> layer = VorlaAppPrivacy::Instance();
        return layer && ask(*layer);
    };
}

/// The wrappers follow the privacy layer, whose latch the end of the consent flow sets.
void FillPrivacySeams() {
    SdkPrivacy& privacy = PerRun<SdkPrivacy>();
    privacy.whenPrivacySet = [](const Callback<>& callback) {
        // Without a layer the callback is neither called nor kept here.
        if (const Handle<VorlaAppPrivacy> layer = VorlaAppPrivacy::Instance())
            layer->WhenPrivacySet(callback);
    };
    privacy.consentAnalytics = AskPrivacy([](const VorlaAppPrivacy& layer) { return layer.ConsentAnalytics(); });
    privacy.consentMarketing = AskPrivacy([](const VorlaAppPrivacy& layer) { return layer.ConsentMarketing(); });
    privacy.isGdpr = AskPrivacy([](const VorlaAppPrivacy& layer) { return layer.PrivacyType() == PrivacyTypes::Gdpr; });
    privacy.isCcpa = AskPrivacy([](const VorlaAppPrivacy& layer) { return layer.PrivacyType() == PrivacyTypes::Ccpa; });
    privacy.iabString = [] {
        const Handle<VorlaAppPrivacy> layer = VorlaAppPrivacy::Instance();
        // `&&` binds tighter than `?:`, so a missing layer and a layer without a string both give
        // an empty string.
        return layer && layer->HasIabString() ? layer->IabString() : std::string();
    };
}

} // namespace

void FillSeams() {
    PerRun<VibrationSwitch>().isOn = [] {
        const Handle<Game> game = Game::Existing();
        // Vibration counts as on until there is a save that can say otherwise: no game or no save
        // gives true.
        return !game || !game->playerSave || game->playerSave->Vibration();
    };
    // Advertisements are removed, so no band is kept for a banner.
    PerRun<BannerState>().isWished = [] {
        const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance();
        return ads && !ads->NoAds() && ads->IsBannerShouldBeDisplayed();
    };
    PerRun<BannerState>().height = [] {
        const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance();
        // With no advertisement singleton the height is 0, which matches `isWished` being false
        // then.
        return ads ? ads->BannerHeight() : 0.f;
    };
    PerRun<LocalizationSeams>().designEvent = [](std::string_view name, std::string_view value) {
        // Both views are copied into strings for the event, so the caller's text need not outlive
        // the call.
        LMAnalytics::NewDesignEvent(std::string(name), {{"value", std::string(value)}});
    };
    // Read from the settings at each call, so a change of language needs no new filling of the
    // seams.
    PerRun<LocalizationSeams>().isRightToLeft = [] { return Settings::Instance()->arabicYes->GetCurrent(); };
    FillScreenSeams();
    FillPrivacySeams();
}

} // namespace topsix
