#include "meta/screens/chestroom/PrizeGrant.h"

#include "framework/core/tasks/TaskSequence.h"
#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/popups/MenuPuzzle.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/sceneries/SceneryLibraryElement.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "services/analytics/VorlaEvent.h"
#include "services/publisher_sdk/LMAnalytics.h"
#include "services/remote_config/VorlaRemoteConfig.h"

namespace topsix::Uis::MenuChestrooms {

namespace {

constexpr float coinFlightSeconds = 1, countUpDelay = 0.75f, countUpSeconds = 0.5f, pieceHoldSeconds = 0.25f;

int GrantMoney(int amount) {
    PlayerSave& player = *Game::Instance()->playerSave;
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

void CountPiece(const Ref<PuzzleElement>& puzzle) {
    const Handle<PuzzleManager> puzzles = PuzzleManager::Existing();
    if (!puzzle || !puzzles)
        return;
    puzzle->IncrementNumberOfPieceUnlocked();
    puzzles->GetPuzzleLibrary()->Save();
    puzzles->NextPiece();
}

/// The popup counts and saves the piece itself, and offers the scenery when the puzzle is whole.
void PlayPiece(const Ref<PuzzleElement>& puzzle, const Tracked* owner) {
    const Handle<MenuPuzzle> popup = MenuPuzzle::Instance();
    if (!popup || !puzzle)
        return CountPiece(puzzle);
    TaskSequence(owner)
        .AddTaskCondition([popup, puzzle](TaskCondition& step) {
            popup->SetPuzzleElement(puzzle);
            popup->Show(step.Condition());
        })
        .AddTaskCondition([popup](TaskCondition& step) {
            popup->UnlockPiece(Callback<bool>::Unowned([next = step.Condition()](bool) { next.Invoke(); }));
        })
        .AddTask([] {
            if (const Handle<PuzzleManager> puzzles = PuzzleManager::Existing())
                puzzles->NextPiece();
        })
        .AddWait(pieceHoldSeconds)
        .AddTaskCondition([popup](TaskCondition& step) { popup->Hide(step.Condition()); })
        .Start();
}

} // namespace

void ReportOpened(const PrizeData& prize) {
    switch (prize.PrizeType()) {
    case PrizeTypes::Puzzle: {
        LMAnalytics::NewDesignEvent("ChestPiece");
        const Ref<SceneryLibraryElement> scenery =
            prize.GetPuzzleElement() ? prize.GetPuzzleElement()->GetSceneryLibraryElement() : nullptr;
        const Handle<VorlaRemoteConfig> remote = VorlaRemoteConfig::Instance();
        const bool free = remote && remote->RemoteConfigs().UnlockScenery().Value() != 0;
        VorlaEvent("Puzzle_piece")
            .AddParameter("Scenery", scenery ? scenery->OldId() : -1)
            .AddParameter("Unlock_type", "Chest")
            .AddParameter("Cohort", free ? "UnlockFree" : "UnlockRewarded")
            .Send();
        break;
    }
    case PrizeTypes::Skin:
        LMAnalytics::NewDesignEvent("ChestSkin");
        VorlaEvent("Buy_skin")
            .AddParameter("Skin_ID", prize.GetSkin() ? prize.GetSkin()->OldId() : -1)
            .AddParameter("Cost", 0)
            .AddParameter("How", "Chest")
            .Send();
        break;
    case PrizeTypes::Money: LMAnalytics::NewDesignEvent("ChestCurrency"); break;
    }
}

void GrantShown(const PrizeData& prize, Vec3 from, const Tracked* owner) {
    switch (prize.PrizeType()) {
    case PrizeTypes::Money: {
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
    case PrizeTypes::Puzzle: PlayPiece(prize.GetPuzzleElement(), owner); break;
    }
}

void GrantQuietly(const PrizeData& prize) {
    switch (prize.PrizeType()) {
    case PrizeTypes::Money:
        GrantMoney(prize.Amount());
        if (const Handle<MenuCurrency> band = MenuCurrency::Instance())
            band->UpdateMoney(0);
        break;
    case PrizeTypes::Skin: GrantSkin(prize.GetSkin()); break;
    case PrizeTypes::Puzzle: CountPiece(prize.GetPuzzleElement()); break;
    }
}

} // namespace topsix::Uis::MenuChestrooms
