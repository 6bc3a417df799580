/*
 * Tours the skin offer screens in a loop that runs on callbacks. The first frame tops up the coins
 * and calls ShowNext, which opens one screen and leaves it a finish callback that hides it and
 * calls ShowNext again. A screen that does not finish therefore holds up the tour.
 */
#include "meta/screens/skin_offers/SkinOffersPreview.h"

#include "framework/ui/transitions/Immediate.h"
#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/ScreenPreview.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/skin_offers/MenuSkinOffer.h"
#include "meta/screens/skin_offers/MenuSkinOfferDance.h"
#include "meta/screens/skin_offers/MenuSkinOfferExplosion.h"
#include "meta/screens/skin_offers/MenuSkinOfferGift.h"
#include "meta/screens/skin_offers/MenuSkinOfferPack.h"
#include "meta/screens/skin_offers/MenuSkinOfferScratch.h"

namespace topsix {

namespace {

/// Shows a showcase and moves on when it has finished.
template <class Screen>
void Present(const Tracked* owner, std::function<void()> then) {
    const Handle<Screen> screen = Screen::Instance();
    screen->Show();
    // The callback keeps its own handle and continuation, since the locals are gone by the time
    // the screen finishes.
    screen->SetOnFinishCallback({owner, [screen, then] {
                                     screen->Hide();
                                     then();
                                 }});
}

} // namespace

void SkinOffersPreview::OnFirstFrame() {
    ScreenPreview::Start(this);
    PlayerSave& player = Game::Player();
    // Tops up rather than adds: with 1000 wanted, a player with 400 gets 600 and one with 1500
    // gets nothing.
    if (player.Currency() < startCoins) {
        player.IncrementCurrency(startCoins - player.Currency());
        player.Save();
    }
    ShowNext();
}

void SkinOffersPreview::ShowNext() {
    SkinManager::Instance()->SkinOfferListGenerate();
    const auto again = [this] { ShowNext(); };
    // The remainder picks the screen: 0 is the offer, 5 falls to the default, and 6 is the offer
    // again.
    switch (next++ % 6) {
    // The offer does not go through Present because the currency band is shown and hidden along
    // with it.
    case 0: {
        const Handle<MenuSkinOffer> offer = MenuSkinOffer::Instance();
        const Handle<MenuCurrency> band = MenuCurrency::Instance();
        offer->Show();
        offer->SetOnFinishCallback({this, [this, offer, band] {
                                        offer->Hide();
                                        band->Hide();
                                        ShowNext();
                                    }});
        band->Show(MenuCurrency::DisplayModes::Money, false);
        return;
    }
    case 1: return Present<MenuSkinOfferPack>(this, again);
    case 2: return Present<MenuSkinOfferDance>(this, again);
    case 3: return Present<MenuSkinOfferExplosion>(this, again);
    case 4: return Present<MenuSkinOfferGift>(this, again);
    default: return Present<MenuSkinOfferScratch>(this, again);
    }
}

} // namespace topsix
