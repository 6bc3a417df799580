/*
 * Pays out what a chest holds and reports its opening, switching on the kind of prize each time.
 * Reporting and paying are separate calls, and a caller picks one of the two grants: GrantShown
 * pays with the coin flight or puzzle popup, GrantQuietly pays without them. Money and skins go
 * through the same two helpers in both, so what is saved does not depend on what is shown.
 */
#include "meta/screens/chestroom/PrizeGrant.h"

#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/popups/PuzzlePieceGrant.h"
#include "meta/collections/skins/SkinEvents.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "services/publisher_sdk/LMAnalytics.h"

namespace topsix::Uis::MenuChestrooms {

namespace {

// The number starts at 0.75 s, while coins still fly, and settles at 0.75 + 0.5 = 1.25 s, just
// after the 1 s flight.
constexpr float coinFlightSeconds = 1, countUpDelay = 0.75f, countUpSeconds = 0.5f, pieceHoldSeconds = 0.25f;

int GrantMoney(int amount) {
    PlayerSave& player = Game::Player();
    player.IncrementCurrency(amount);
    player.Save();
    return player.Currency();
}

void GrantSkin(const Ref<Skin>& skin) {
    const Handle<SkinManager> skins = SkinManager::Existing();
    if (!skins || !skin)
        return;
    skins->SetOwned(skin);
    skins->SetEquipped(skin);
    skins->GetSkinLibrary()->Save();
}

} // namespace

void ReportOpened(const PrizeData& prize) {
    switch (prize.PrizeType()) {
    case PrizeTypes::Puzzle: {
        LMAnalytics::NewDesignEvent("ChestPiece");
        PuzzlePieceGrant::Report(prize.GetPuzzleElement(), "Chest");
        break;
    }
    case PrizeTypes::Skin:
        LMAnalytics::NewDesignEvent("ChestSkin");
        // A prize without a skin is still reported, with -1 as its id.
        SkinEvents::Bought(prize.GetSkin() ? prize.GetSkin()->OldId() : -1, 0, "Chest");
        break;
    case PrizeTypes::Money: LMAnalytics::NewDesignEvent("ChestCurrency"); break;
    }
}

void GrantShown(const PrizeData& prize, Vec3 from, const Tracked* owner) {
    switch (prize.PrizeType()) {
    case PrizeTypes::Money: {
        // Taken now, not when the count-up starts: from 1000, two chests of 100 get 1100 and 1200.
        const int balance = GrantMoney(prize.Amount());
        const Handle<MenuCurrency> band = MenuCurrency::Instance();
        if (!band)
            return;
        band->PlayCollectMoney(from, coinFlightSeconds);
        // Each count-up ends on the balance right after its own grant, however many chests open together.
        Tween::DelayedCall(band.Get(), countUpDelay, [band, balance] { band->UpdateMoney(countUpSeconds, balance); });
        break;
    }
    case PrizeTypes::Skin: GrantSkin(prize.GetSkin()); break;
    case PrizeTypes::Puzzle: PuzzlePieceGrant::Play(prize.GetPuzzleElement(), owner, 0, pieceHoldSeconds); break;
    }
}

void GrantQuietly(const PrizeData& prize) {
    switch (prize.PrizeType()) {
    case PrizeTypes::Money:
        GrantMoney(prize.Amount());
        // A duration of 0 also stops a count-up under way, so the label jumps to the full balance.
        if (const Handle<MenuCurrency> band = MenuCurrency::Instance())
            band->UpdateMoney(0);
        break;
    case PrizeTypes::Skin: GrantSkin(prize.GetSkin()); break;
    case PrizeTypes::Puzzle: PuzzlePieceGrant::Count(prize.GetPuzzleElement()); break;
    }
}

} // namespace topsix::Uis::MenuChestrooms
