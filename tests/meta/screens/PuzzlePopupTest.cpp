/*
 * Follows a puzzle piece from the moment it is given to the answer that the popup sends back. The
 * fixture sets up a puzzle of two pieces with a scenery as its prize, and UnlockPiece shows the
 * popup and records the answer in `answer` and `answers`. An incomplete puzzle answers by itself,
 * while a complete one first offers the scenery and waits for a button. The last test takes the
 * same path from the home's gift.
 */
#include "match/screens/popups/MenuPuzzle.h"
#include "meta/PuzzleSets.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/puzzles/PuzzleUi.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "meta/screens/MetaScreenTest.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/home/MenuHome.h"

#include <optional>

namespace topsix {
namespace {

/// The shipped puzzle popup and home over a puzzle of two pieces, whose scenery is still to be won, beside the
/// default scenery.
class PuzzlePopupTest : public MetaScreenTest {
protected:
    // The managers are initialized before the screens are built, so the home and the popup find
    // the puzzle and its scenery ready.
    PuzzlePopupTest() {
        Provide();
        Build("components: [SceneryManager: {sceneryLibrary: t/sceneries}, PuzzleManager: {puzzleLibrary: "
              "t/puzzles}]");
        SceneryManager::Instance()->Initialize();
        PuzzleManager::Instance()->Initialize();
        Screens("  - use: screens/MenuCurrency\n  - use: screens/MenuHome\n  - use: screens/MenuPuzzle");
    }

    // Kept apart from the constructor because SavedPieces has to provide the same assets again for
    // the new run.
    static void Provide() { ProvideBeachPuzzle(2, 1); }

    static MenuPuzzle& Popup() { return *MenuPuzzle::Instance(); }
    static MenuHome& Home() { return *MenuHome::Instance(); }
    static PuzzleElement& Puzzle() {
        return *PuzzleManager::Instance()->GetPuzzleLibrary()->GetElementByGuid("beach-puzzle");
    }
    static SceneryLibraryElement& Beach() {
        return *SceneryManager::Instance()->GetSceneryLibrary()->GetElementByGuid("beach");
    }
    bool Shown(std::string_view path) { return Popup().GetObject()->Search(path)->IsActive(); }
    /// Shows the puzzle and unlocks a piece; the answer lands in `answer`.
    void UnlockPiece() {
        // The popup has to know its puzzle before it is shown, and it is shown before the piece is
        // unlocked.
        Popup().SetPuzzleElement(PuzzleManager::Instance()->GetPuzzleLibrary()->GetElementByGuid("beach-puzzle"));
        Popup().Show();
        Frames();
        Popup().UnlockPiece({this, [this](bool unlocked) {
                                 answer = unlocked;
                                 ++answers;
                             }});
    }
    // Counts the pieces as a new run loads them from the save. It restarts the game and builds no
    // screens afterwards, so a test calls it last.
    int SavedPieces() {
        Restart([] { Provide(); });
        Build("components: [PuzzleManager: {puzzleLibrary: t/puzzles}]");
        PuzzleManager::Instance()->Initialize();
        return Puzzle().NumberOfPieceUnlocked();
    }

    // Empty until the popup answers, so `EXPECT_FALSE(answer)` means no answer yet, while
    // `EXPECT_EQ(answer, false)` means that the answer was no.
    std::optional<bool> answer;
    int answers = 0;
};

TEST_F(PuzzlePopupTest, APieceThatLeavesThePuzzleIncompleteAnswersNoOnceItIsInPlace) {
    UnlockPiece();
    const PuzzleUi& view = *Popup().GetPuzzleUi();
    EXPECT_EQ(view.GetObject()->Parent(), Popup().GetObject()->Search("Column/Card/Face/Puzzle"));
    // The piece takes about two seconds to settle: there is no answer at 1.9 and there is one at
    // 2.1.
    Wait(1.9f);
    EXPECT_FALSE(answer);
    Wait(0.2f);
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(Shown("Column/Unlock"));
    EXPECT_EQ(Puzzle().NumberOfPieceUnlocked(), 1);

    Popup().Hide();
    Frames();
    // Hiding drops the puzzle's view, so `view` must not be used from here on.
    EXPECT_FALSE(Popup().GetPuzzleUi());
    EXPECT_EQ(SavedPieces(), 1);
}

TEST_F(PuzzlePopupTest, APieceIsKeptTheMomentItIsGivenBeforeItIsInPlace) {
    UnlockPiece();
    // Only a few frames have passed, so the piece must have been saved when it was given and not
    // when its animation ended.
    Frames();
    EXPECT_FALSE(answer) << "the piece is still on its way";
    EXPECT_EQ(SavedPieces(), 1);
}

TEST_F(PuzzlePopupTest, TheLastPieceGrowsTheOfferInAndAWatchedVideoUnlocksTheSceneryOnce) {
    // With one of the two pieces already there, the piece unlocked next is the last one.
    Puzzle().SetNumberOfPieceUnlocked(1);
    UnlockPiece();
    Wait(2.1f);
    EXPECT_FALSE(answer) << "the offer waits for the player";
    ASSERT_TRUE(Shown("Column/Unlock/Rewarded"));
    EXPECT_FALSE(Shown("Column/Unlock/Free"));
    // The offer opens over half a second, growing to a height of 560 as it fades in, so that the
    // column makes room for it gradually.
    Wait(0.5f);
    EXPECT_EQ(Popup().GetObject()->Search("Column/Unlock")->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(Popup().GetObject()->Search("Column/Unlock")->GetComponent<LayoutElement>()->PreferredSize().y, 560);

    // The first press is refused and the second is granted. The third press and the No come after
    // the answer and must change nothing, which leaves two videos asked for and one answer.
    videos = {false, true};
    Popup().ButtonYes();
    EXPECT_FALSE(answer) << "a refused video keeps the offer";
    EXPECT_FALSE(Beach().IsOwned());
    Popup().ButtonYes();
    Popup().ButtonYes();
    Popup().ButtonNo();
    EXPECT_EQ(placements, (std::vector<std::string>{"UnlockScenery", "UnlockScenery"}));
    EXPECT_EQ(answer, true);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(Beach().IsOwned());
    EXPECT_TRUE(Beach().IsEquipped());
}

TEST_F(PuzzlePopupTest, WithTheFreeUnlockSetTheFreeButtonUnlocksAtOnce) {
    // Set before the popup opens, because it decides which of the two buttons the offer shows. No
    // video is queued, so one asked for by mistake would be refused and the scenery not won.
    SetUnlockScenery("1");
    Puzzle().SetNumberOfPieceUnlocked(1);
    UnlockPiece();
    Wait(2.6f);
    EXPECT_TRUE(Shown("Column/Unlock/Free"));
    EXPECT_FALSE(Shown("Column/Unlock/Rewarded"));
    Popup().ButtonYesFree();
    Popup().ButtonYesFree();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(placements.empty());
    EXPECT_TRUE(Beach().IsOwned());
}

TEST_F(PuzzlePopupTest, AWholePuzzleWhoseSceneryIsOwnedOffersNothing) {
    // The scenery is owned before the last piece arrives. With nothing left to offer, the popup
    // answers no by itself, as it does for an incomplete puzzle.
    Beach().SetOwned(true);
    Puzzle().SetNumberOfPieceUnlocked(1);
    UnlockPiece();
    Wait(2.1f);
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(Shown("Column/Unlock"));
}

TEST_F(PuzzlePopupTest, TheHomesGiftPieceGoesThroughThePopupAndComesBackToTheHome) {
    MenuCurrency::Instance()->Show();
    Home().Show();
    Frames();
    ASSERT_TRUE(Home().GetObject()->Search("Flying/Piece")->IsActiveSelf());
    videos = {true};
    Home().ButtonRewardedPuzzle();
    Home().ButtonRewardedPuzzle();
    Frames();
    EXPECT_TRUE(Popup().IsShownOrAlmost());
    EXPECT_EQ(placements, std::vector<std::string>{"MainMenuPuzzlePiece"});
    // Three seconds cover the whole trip: the popup opens, the piece settles, and the popup closes
    // by itself because the puzzle is still incomplete.
    Wait(3);
    EXPECT_FALSE(Popup().IsDisplayed());
    EXPECT_EQ(Puzzle().NumberOfPieceUnlocked(), 1);
    EXPECT_TRUE(Home().GetObject()->Search("Flying/Piece")->IsActiveSelf()) << "one piece is still missing";

    // The last piece: the home waits for the player's answer to the offer.
    videos = {true};
    Home().ButtonRewardedPuzzle();
    Wait(3);
    EXPECT_TRUE(Popup().IsShownOrAlmost());
    // Declining the scenery does not take the piece back: both pieces stay unlocked, the puzzle is
    // finished and the beach remains unowned.
    Popup().ButtonNo();
    Wait(1);
    EXPECT_FALSE(Popup().IsDisplayed());
    EXPECT_EQ(Puzzle().NumberOfPieceUnlocked(), 2);
    EXPECT_FALSE(Beach().IsOwned());
    EXPECT_FALSE(PuzzleManager::Instance()->CurrentPuzzleElement());
    EXPECT_FALSE(Home().GetObject()->Search("Flying/Piece")->IsActiveSelf()) << "no puzzle is left";
    Home().ButtonRewardedPuzzle();
    EXPECT_EQ(placements.size(), 2u) << "no gift, no video";
}

} // namespace
} // namespace topsix
