/*
 * Drives the chest room through its buttons and checks prizes, keys, payments and reported events
 * as simulated time passes. The fixture initializes the skin and puzzle managers before it adds
 * the screens, and Visit sets the chest counter before it shows the room, which steers the kind of
 * best prize. Tests then open chests by index or by kind of prize, wait for the delayed effects,
 * and compare currency, puzzle pieces and owned skins. Room, managers and player are shared
 * instances, so what one visit changes is still there for the next one in the same test.
 */
#include "engine/render/scene/Camera.h"
#include "framework/cameras/VorlaCamera.h"
#include "match/screens/popups/MenuPuzzle.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/MetaScreenTest.h"
#include "meta/screens/chestroom/ChestButton.h"
#include "meta/screens/chestroom/ChestroomVisit.h"
#include "meta/screens/chestroom/MenuChestroom.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "platform/Files.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <optional>

namespace topsix {
namespace {

using Uis::MenuChestroom;
using Uis::MenuChestrooms::ChestButton;
using Uis::MenuChestrooms::PrizeTypes;
using Bottom = MenuChestroom::BottomTypes;

/// The shipped room, puzzle popup and band over the shipped skins and puzzles. At first the tutorial puzzle, the
/// second of the library, has none of its two pieces.
class ChestroomTest : public MetaScreenTest {
protected:
    ChestroomTest() {
        Build("components: [SkinManager: {skinLibraries: [skins/SkinLibrary]}, PuzzleManager: {puzzleLibrary: "
              "puzzles/PuzzleLibrary}]");
        SkinManager::Instance()->Initialize();
        Puzzles().Initialize();
        Screens("  - use: screens/MenuCurrency\n  - use: screens/MenuChestroom\n  - use: screens/MenuPuzzle");
    }

    static MenuChestroom& Room() { return *MenuChestroom::Instance(); }
    static PuzzleManager& Puzzles() { return *PuzzleManager::Instance(); }
    static PuzzleElement& Tutorial() { return *Puzzles().GetPuzzleLibrary()->GetElementByGuid("puzzle-sunset"); }
    static void CompleteTutorial() {
        Tutorial().SetNumberOfPieceUnlocked(Tutorial().NumberOfPiece());
        // The count was set on the element alone, so the manager is told to draw its current
        // puzzle again.
        Puzzles().NextPiece();
    }
    // With no piece left in the library the draw has no puzzle to give, which is how a fourth
    // visit comes to offer a skin.
    static void CompleteAllPuzzles() {
        for (const Ref<PuzzleElement>& puzzle : Puzzles().GetPuzzleLibrary()->elements)
            puzzle->SetNumberOfPieceUnlocked(puzzle->NumberOfPiece());
        Puzzles().NextPiece();
    }
    static void OwnAllSkins() {
        for (const Ref<Skin>& skin : SkinManager::Instance()->GetSkinLibrary()->elements)
            skin->SetOwnedInternal();
    }

    /// A visit after `earlier` ones.
    void Visit(int earlier = 1) {
        // Reset and increment together make the counter exactly `earlier`, whatever visits the
        // test made before: 0 gives the first visit, 3 the fourth.
        Player().ResetChestCounter();
        Player().IncrementChestCounter(earlier);
        Room().SetOnFinishCallback({this, [this] { ++finished; }});
        Room().Show();
        Frames();
    }
    static ChestButton& Chest(int index) { return *Room().ChestButtons().at(index); }
    /// The first chest that holds that kind of prize.
    static ChestButton& ChestOf(PrizeTypes type) {
        // The search result is dereferenced at once, so the caller must pick a visit that has such
        // a chest. On a first visit with the tutorial puzzle unfinished, for instance, no chest
        // holds a puzzle piece.
        const auto& chests = Room().ChestButtons();
        return **std::ranges::find_if(chests,
                                      [type](const auto& chest) { return chest->GetPrizeData().PrizeType() == type; });
    }
    static int Coins(const ChestButton& chest) { return chest.GetPrizeData().Amount(); }
    static int PiecesOfTutorial() { return Tutorial().NumberOfPieceUnlocked(); }

    // Runs of the room's finish callback, added up over the visits of a test.
    int finished = 0;
};

TEST_F(ChestroomTest, TheBestPrizeFollowsTheVisitsAndTheCollections) {
    struct Case {
        const char* name;
        int earlier;
        std::function<void()> prepare;
        PrizeTypes best;
        // False when the best prize is held back for the first chest opened, instead of lying in
        // one of the nine from the start.
        bool inAChest;
    };
    const std::function<void()> nothing = [] {};
    // Each case keeps what the ones before it prepared.
    for (const Case& test : {
             // The visit number picks the kind of prize and a finished collection passes the
             // choice on. The last case reaches money only because the case before it also left
             // every puzzle whole.
             Case{"first visit", 0, nothing, PrizeTypes::Puzzle, false},
             {"first visit, second puzzle whole", 0, CompleteTutorial, PrizeTypes::Puzzle, true},
             {"fourth visit", 3, nothing, PrizeTypes::Puzzle, true},
             {"third visit", 2, nothing, PrizeTypes::Skin, true},
             {"fourth visit, every puzzle whole", 3, CompleteAllPuzzles, PrizeTypes::Skin, true},
             {"third visit, every skin owned", 2, OwnAllSkins, PrizeTypes::Money, true},
         }) {
        test.prepare();
        Visit(test.earlier);
        ASSERT_EQ(Room().ChestButtons().size(), 9u) << test.name;
        EXPECT_EQ(Room().BestPrizeData().PrizeType(), test.best) << test.name;
        EXPECT_EQ(Room().FirstChestPuzzle(), !test.inAChest) << test.name;
        const int holding = static_cast<int>(std::ranges::count_if(Room().ChestButtons(), [](const auto& chest) {
            return chest->GetPrizeData().PrizeType() != PrizeTypes::Money;
        }));
        // One chest at most holds something other than coins. It is none when the best prize is
        // itself money, or when the piece is still held back, as on the very first visit.
        EXPECT_EQ(holding, test.best == PrizeTypes::Money || !test.inAChest ? 0 : 1) << test.name;
        if (test.best == PrizeTypes::Money) {
            EXPECT_EQ(Room().BestPrizeData().Amount(), 500) << test.name;
        }
        // PrizeDatas runs parallel to the chests, so entry i must be of the same kind as the prize
        // of chest i.
        for (std::size_t i = 0; i < Room().ChestButtons().size(); ++i)
            EXPECT_EQ(Room().PrizeDatas()[i].PrizeType(), Chest(int(i)).GetPrizeData().PrizeType()) << test.name;
        // Without this Hide the next Show would go on with the same visit and keep its old prizes.
        Room().Hide();
        Frames();
        EXPECT_TRUE(Room().ChestButtons().empty());
    }
}

TEST_F(ChestroomTest, OnAFirstVisitTheFirstChestOpenedGivesThePieceInPlaceOfItsCoins) {
    // No earlier visit and an unfinished tutorial puzzle: the nine chests hold coins and the piece
    // is held back.
    Visit(0);
    ChestButton& first = Chest(4);
    first.ButtonOpen();
    // The swap is made inside ButtonOpen, before any time passes, and it clears the flag, so a
    // second chest keeps its own coins.
    EXPECT_EQ(first.GetPrizeData().PrizeType(), PrizeTypes::Puzzle);
    EXPECT_FALSE(Room().FirstChestPuzzle());
    Wait(1.6f);
    EXPECT_TRUE(MenuPuzzle::Instance()->IsDisplayed());
    // The popup gives the piece and closes by itself within this wait; no button is pressed.
    Wait(3);
    EXPECT_EQ(PiecesOfTutorial(), 1);
    EXPECT_FALSE(MenuPuzzle::Instance()->IsDisplayed());
    Chest(0).ButtonOpen();
    Wait(2);
    EXPECT_EQ(Chest(0).GetPrizeData().PrizeType(), PrizeTypes::Money) << "the piece came once";
    // Only the second chest has paid. The coins that lay in chest 4 were replaced by the piece,
    // not paid beside it.
    EXPECT_EQ(Player().Currency(), Coins(Chest(0)));
    EXPECT_EQ(PiecesOfTutorial(), 1);
}

TEST_F(ChestroomTest, NineChestsAreEmptiedWithTwoVideosAndThenOnlyContinueIsLeft) {
    // Two earlier visits make this the third, whose best prize is a skin.
    Visit(2);
    videos = {true, true};
    int coins = 0;
    for (int i = 0; i < 9; ++i) {
        Chest(i).ButtonOpen();
        coins += Coins(Chest(i));
        // A visit starts with 3 keys. Chests 0, 1 and 2 leave 2, 1 and 0; the refill after i = 2
        // brings 3 again, so i = 3 leaves 2 once more.
        EXPECT_EQ(Room().NumberOfKey(), 2 - i % 3) << i;
        // The bottom of the room changes with a delay after the last key is spent, so it is read
        // only after this wait.
        Wait(0.6f);
        if (i == 2 || i == 5) {
            EXPECT_EQ(Room().Bottom(), Bottom::MoreKeys) << i;
            Room().ButtonMoreKey();
            EXPECT_EQ(Room().NumberOfKey(), 3) << i;
            EXPECT_EQ(Room().Bottom(), Bottom::KeyCount) << i;
        }
    }
    EXPECT_EQ(Room().Bottom(), Bottom::Continue);
    // With all nine chests open the button asks for no further video: the list below still has two
    // placements.
    Room().ButtonMoreKey();
    EXPECT_EQ(placements, (std::vector<std::string>{"GetMoreKeys", "GetMoreKeys"}));
    Wait(2);
    EXPECT_EQ(Player().Currency(), coins);
    const Ref<Skin>& skin = Room().BestPrizeData().GetSkin();
    EXPECT_TRUE(skin->IsOwned());
    EXPECT_EQ(SkinManager::Instance()->GetEquipped(), skin) << "the won skin is worn at once";
    // A second tap on close must not run the finish callback again.
    Room().ButtonClose();
    Room().ButtonClose();
    EXPECT_EQ(finished, 1);
}

TEST_F(ChestroomTest, AVideoRefusedOrAnsweredAfterTheVisitGivesNoKeys) {
    Visit(2);
    for (int i = 0; i < 3; ++i)
        Chest(i).ButtonOpen();
    Wait(0.6f);
    // This video is refused: the keys stay at 0 and the offer has to return, or the player would
    // be stuck with closed chests.
    videos = {false};
    Room().ButtonMoreKey();
    EXPECT_EQ(Room().NumberOfKey(), 0);
    Wait(0.6f);
    EXPECT_EQ(Room().Bottom(), Bottom::MoreKeys) << "offered again";

    std::vector<Callback<bool>> answers;
    // Keeps the callbacks instead of answering them, so that the test decides when, and how often,
    // a video reports back.
    PerRun<ScreenSeams>().showRewardedVideo = [&answers](const std::string&, Callback<bool> done) {
        answers.push_back(std::move(done));
    };
    Room().ButtonMoreKey();
    Room().ButtonMoreKey();
    EXPECT_EQ(answers.size(), 1u) << "one video at a time";
    // The visit is left with its video still unanswered. The answer then arrives during the next
    // visit, and twice.
    Room().ButtonClose();
    Room().Hide();
    Frames();
    Visit(2);
    answers.front().Invoke(true);
    answers.front().Invoke(true);
    EXPECT_EQ(Room().NumberOfKey(), 3) << "the new visit's own keys, no more";
}

TEST_F(ChestroomTest, ADoubleTapSpendsOneKeyAndOnlyAShowAfterAHideStartsAVisit) {
    Visit(2);
    Chest(0).ButtonOpen();
    Chest(0).ButtonOpen();
    EXPECT_EQ(Room().NumberOfKey(), 2);
    EXPECT_EQ(Room().ChestOpenedCount(), 1);
    // A Show with no Hide before it goes on with the running visit: the spent key does not come
    // back and the chests stay nine.
    Room().Show();
    Frames();
    EXPECT_EQ(Room().NumberOfKey(), 2);
    EXPECT_EQ(Room().ChestButtons().size(), 9u);
    Chest(1).ButtonOpen();
    Chest(2).ButtonOpen();
    // Chest 0 took one of the 3 keys and chests 1 and 2 the others, so this tap finds none and
    // must leave the chest closed.
    Chest(3).ButtonOpen();
    EXPECT_EQ(Room().NumberOfKey(), 0);
    EXPECT_FALSE(Chest(3).IsOpened()) << "no key left for it";
    Wait(2);
    EXPECT_EQ(Player().Currency(), Coins(Chest(0)) + Coins(Chest(1)) + Coins(Chest(2)));

    // As the room fades out over the stage again its chests keep their last pictures; the next visit's draw anew.
    const auto lensesOn = [] {
        return std::ranges::count_if(Room().ChestButtons(), [](const auto& chest) {
            // `chest` is a generic parameter, so the `template` keyword is needed for GetComponent
            // to be parsed as a member template.
            return chest->GetObject()->Find("Booth/Lens")->template GetComponent<Camera>()->IsEnabled();
        });
    };
    EXPECT_EQ(lensesOn(), 9);
    Room().Hide();
    // Checked with no frame in between: Hide itself must switch the cameras off, while the chests
    // are still there to be counted.
    EXPECT_EQ(lensesOn(), 0);
    Room().Show();
    Frames();
    EXPECT_EQ(lensesOn(), 9);
    // Two keys are spent first, so that the full 3 found below can only belong to a new visit.
    Chest(0).ButtonOpen();
    Chest(1).ButtonOpen();
    Wait(2);

    // Here Show is called from within the end of Hide. That too must count as a show after a hide,
    // with fresh keys and closed chests.
    Room().Hide({this, [] { Room().Show(); }});
    Frames();
    EXPECT_EQ(Room().NumberOfKey(), 3) << "shown again from the hide's callback";
    EXPECT_EQ(Room().ChestButtons().size(), 9u);
    EXPECT_TRUE(std::ranges::none_of(Room().ChestButtons(), [](const auto& chest) { return chest->IsOpened(); }));
}

TEST_F(ChestroomTest, AChestOpenedJustBeforeTheRoomIsLeftIsPaidOnceAndSaved) {
    // Nothing is reset between the kinds, so each round works out its expected totals from what
    // the player has at that point.
    for (const PrizeTypes type : {PrizeTypes::Money, PrizeTypes::Skin, PrizeTypes::Puzzle}) {
        // The fourth visit is the one that puts a puzzle piece in a chest; the third has the skin,
        // and coins besides.
        Visit(type == PrizeTypes::Puzzle ? 3 : 2);
        ChestButton& chest = ChestOf(type);
        const int coins = Player().Currency() + Coins(chest);
        // The comparison adds 1 for the puzzle round and 0 for the others.
        const int pieces = PiecesOfTutorial() + (type == PrizeTypes::Puzzle);
        // Held by a reference of its own, because the chest it is read from goes away with the
        // room.
        const Ref<Skin> skin = chest.GetPrizeData().GetSkin();
        chest.ButtonOpen();
        // Too short for the opening to run its course, so leaving the room has to settle the prize
        // at once.
        Wait(0.3f);
        Room().ButtonClose();
        Room().Hide();
        EXPECT_EQ(Player().Currency(), coins);
        EXPECT_EQ(PiecesOfTutorial(), pieces);
        if (skin) {
            EXPECT_TRUE(skin->IsOwned());
        }
        // The opening's own delayed payment would fall into this wait. It must neither pay a
        // second time nor bring up the puzzle popup.
        Wait(3);
        EXPECT_EQ(Player().Currency(), coins);
        EXPECT_EQ(PiecesOfTutorial(), pieces);
        EXPECT_FALSE(MenuPuzzle::Instance()->IsDisplayed());
    }
    const int coins = Player().Currency();
    // Starts a new run from what was saved. The test itself never asks for a save, so paying the
    // prizes must have done it.
    Restart();
    EXPECT_EQ(Player().Currency(), coins);
}

TEST_F(ChestroomTest, WithEveryChestOpenTheRoomOffersContinueWhateverKeysAreLeft) {
    // One coin amount and the visit's skin make two chests. They run out before the 3 keys do,
    // which leaves 3 - 2 = 1 key and nothing to spend it on.
    Settings::Instance()->defaultChestPrizes = {10};
    Visit(2);
    ASSERT_EQ(Room().ChestButtons().size(), 2u);
    Chest(0).ButtonOpen();
    Chest(1).ButtonOpen();
    EXPECT_EQ(Room().NumberOfKey(), 1);
    EXPECT_EQ(Room().Bottom(), Bottom::Continue);
}

TEST_F(ChestroomTest, AVisitAsAMatchOpensItEndsOnceTheBandAndTheRoomHaveGone) {
    Player().IncrementChestCounter(2);
    int done = 0;
    Uis::MenuChestrooms::VisitChestroom(this, {this, [&done] { ++done; }});
    Frames();
    EXPECT_TRUE(MenuCurrency::Instance()->IsDisplayed());
    ASSERT_TRUE(Room().IsDisplayed());
    // Read before the room closes, since its chests do not outlast it.
    const int coins = Coins(Chest(0));
    Chest(0).ButtonOpen();
    Room().ButtonClose();
    // The visit's end is reported once, however often close is tapped.
    Room().ButtonClose();
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(MenuCurrency::Instance()->IsDisplayed());
    EXPECT_FALSE(Room().IsDisplayed());
    EXPECT_EQ(Player().Currency(), coins) << "paid on the way out";
}

TEST_F(ChestroomTest, TheStageIsNotDrawnWhileTheRoomCoversItWhole) {
    const Camera& stage = *Build("components: [VorlaCamera]")->GetComponent<Camera>();
    // Checked before the visit, so that the camera found off below was switched off by the room.
    EXPECT_TRUE(stage.IsEnabled());
    Visit();
    EXPECT_FALSE(stage.IsEnabled());
    Room().Hide();
    Frames();
    EXPECT_TRUE(stage.IsEnabled());
}

TEST_F(ChestroomTest, TheSkinAtTheTopIsReportedShownWhenTheRoomIsBuiltAndBoughtWhenItsChestOpens) {
    // Collecting has to start before the visit, because Show_skin is sent while the room is being
    // built.
    CollectEvents();
    Visit(2);
    const std::string skin = std::to_string(Room().BestPrizeData().GetSkin()->OldId());
    ASSERT_EQ(Events("Show_skin").size(), 1u);
    EXPECT_THAT(Events("Show_skin")[0], testing::HasSubstr(R"("Skin_ID":)" + skin + R"(,"Where":"Chest")"));
    EXPECT_TRUE(Events("Buy_skin").empty());
    ChestOf(PrizeTypes::Skin).ButtonOpen();
    // No time has passed since the tap, so the event is sent on opening and does not wait for the
    // end of the animation.
    ASSERT_EQ(Events("Buy_skin").size(), 1u);
    EXPECT_THAT(Events("Buy_skin")[0], testing::HasSubstr(R"("Skin_ID":)" + skin + R"(,"Cost":0,"How":"Chest")"));
}

} // namespace
} // namespace topsix
