/*
 * Checks how the puzzle manager draws the puzzle that gets the next piece, how counts are saved or
 * taken over from an old profile, and how a view shows them. Piece counts live on the puzzle
 * elements, and NextPiece makes the manager choose its current puzzle from them. Provide is static
 * so that Restart can be given it to supply the same assets to a new run, in which only saved
 * counts carry over.
 */
#include "meta/collections/puzzles/PuzzleManager.h"

#include "meta/collections/puzzles/PuzzleUi.h"
#include "meta/collections/sceneries/SceneryLibrary.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

/// A tutorial puzzle of 2 pieces, then puzzles of 3 and 4, and one of none.
class PuzzleTest : public FrameworkTest {
protected:
    PuzzleTest() { Provide(); }

    static void Provide() {
        Assets::Provide("t/puzzles", R"(
saveName: Puzzles
tutoPuzzleElement: t/tuto
elements:
  - {guid: none, oldId: -1}
  - t/tuto
  - {guid: three, oldId: 1, numberOfPiece: 3}
  - {guid: four, oldId: 2, numberOfPiece: 4}
)");
        Assets::Provide("t/tuto", "{guid: tuto, oldId: 0, numberOfPiece: 2}");
    }

    // Has to run before Get, and again after each Restart, since Get goes through the manager's
    // instance.
    PuzzleManager& Manager() {
        Build("components: [PuzzleManager: {puzzleLibrary: t/puzzles}]");
        PuzzleManager& manager = *PuzzleManager::Instance();
        manager.Initialize();
        return manager;
    }
    PuzzleElement& Get(std::string_view guid) {
        return *PuzzleManager::Instance()->GetPuzzleLibrary()->GetElementByGuid(guid);
    }
};

TEST_F(PuzzleTest, TheTutorialPuzzleGetsEveryPieceUntilItIsWhole) {
    PuzzleManager& manager = Manager();
    // Pieces still to win: 2 + 3 + 4, with nothing from the puzzle that has none.
    EXPECT_EQ(manager.NumberPieceLeft(), 9);
    // A puzzle already begun, and nearly whole, must still not come before the tutorial.
    Get("three").SetNumberOfPieceUnlocked(2);
    for (int draw = 0; draw < 5; ++draw) {
        manager.NextPiece();
        EXPECT_EQ(manager.CurrentPuzzleElement()->guid, "tuto");
    }
    Get("tuto").IncrementNumberOfPieceUnlocked();
    Get("tuto").IncrementNumberOfPieceUnlocked();
    std::set<std::string> drawn;
    // The draw varies between the unfinished puzzles, so it is repeated until both can be expected
    // to have come up.
    for (int draw = 0; draw < 40; ++draw) {
        manager.NextPiece();
        drawn.insert(manager.CurrentPuzzleElement()->guid);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"three", "four"}));
    // One piece of `three` and four of `four` are left: 9 - 2 - 2 = 5.
    EXPECT_EQ(manager.NumberPieceLeft(), 5);
    EXPECT_TRUE(Get("none").IsCompleted());
    // The percentage is a fraction from 0 to 1. A puzzle of no pieces counts as whole and gives 1,
    // with no division by zero.
    EXPECT_EQ(Get("none").CompletionPercent(), 1);
    EXPECT_EQ(Get("three").CompletionPercent(), 2.f / 3);

    manager.GetPuzzleLibrary()->Save();
    Restart(&PuzzleTest::Provide);
    EXPECT_EQ(Manager().NumberPieceLeft(), 5);
    EXPECT_EQ(Get("tuto").NumberOfPieceUnlocked(), 2);

    PuzzleManager::Instance()->UnlockAllThePiece();
    EXPECT_EQ(PuzzleManager::Instance()->NumberPieceLeft(), 0);
    // With nothing left to draw there is no current puzzle, so code that uses it has to check for
    // that.
    EXPECT_FALSE(PuzzleManager::Instance()->CurrentPuzzleElement());
    EXPECT_TRUE(PuzzleManager::Instance()->GetPuzzleLibrary()->AllPuzzleCompleted());
}

TEST_F(PuzzleTest, TheOldProfileGivesPiecesAsTheyWere) {
    PuzzleManager& manager = Manager();
    // Counts are matched by old id: 2 goes to `tuto`, 7 to `three` and -3 to `four`. The puzzle
    // with id -1 takes none.
    manager.UpgradeFromOldSave({2, 7, -3});
    EXPECT_EQ(Get("tuto").NumberOfPieceUnlocked(), 2);
    EXPECT_EQ(Get("three").NumberOfPieceUnlocked(), 7) << "more than the puzzle has";
    EXPECT_EQ(Get("four").NumberOfPieceUnlocked(), 0) << "a damaged count";
    // What is left is counted puzzle by puzzle and never below zero. `four` lacks 4; the surplus
    // of `three` does not offset them, as 9 - 2 - 7 = 0 would.
    EXPECT_EQ(manager.NumberPieceLeft(), 4);
    EXPECT_EQ(manager.CurrentPuzzleElement()->guid, "four");
    // The increment also caps the count: 7 + 1 comes down to the puzzle's 3 pieces.
    Get("three").IncrementNumberOfPieceUnlocked();
    EXPECT_EQ(Get("three").NumberOfPieceUnlocked(), 3);

    Restart(&PuzzleTest::Provide);
    EXPECT_EQ(Manager().NumberPieceLeft(), 4) << "saved";
}

TEST_F(PuzzleTest, AViewShowsThePiecesWonAndFadesBeforeItsScreen) {
    PuzzleManager& manager = Manager();
    Get("four").SetNumberOfPieceUnlocked(1);
    SceneObject* screen = Build(R"(
rect: {}
components: [CanvasGroup: {alpha: 0.5}]
children:
  - {use: puzzles/view, with: {columns: 2, rows: 2}}
)");
    auto& view = *screen->Children()[0]->GetComponent<PuzzleUi>();
    const Ref<PuzzleElement> four = manager.GetPuzzleLibrary()->GetElementByGuid("four");
    view.Initialize(four);
    const auto shown = [&] {
        std::vector<bool> pieces;
        for (int i = 0; i < 4; ++i)
            pieces.push_back(screen->Find(fmt::format("Puzzle/Board/Slot{}/Piece", i))->IsActive());
        return pieces;
    };
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, false, false));
    Frames();
    // At a screen alpha of 0.5 the view's own group is already down to 0.25, so it is gone sooner
    // than the screen.
    EXPECT_FLOAT_EQ(view.GetObject()->GetComponent<CanvasGroup>()->alpha, 0.25f);

    int calls = 0;
    // Pieces are numbered from 0, so the count of pieces won, here 1, is the index of the next
    // one. The view shows it without the element's count being raised.
    view.UnlockPiece(four->NumberOfPieceUnlocked(), {this, [&] { ++calls; }});
    EXPECT_THAT(shown(), testing::ElementsAre(true, true, false, false));
    Wait(1.9f);
    EXPECT_EQ(calls, 0);
    // The callback comes about 2 seconds after the piece: not yet at 1.9, but by 2.1.
    Wait(0.2f);
    EXPECT_EQ(calls, 1);
    // Index 4 lies beyond slots 0 to 3. There is no piece to show, and the callback runs at once
    // so that a caller waiting for it goes on.
    view.UnlockPiece(4, {this, [&] { ++calls; }});
    EXPECT_EQ(calls, 2);

    view.HideOutline();
    EXPECT_FALSE(screen->Find("Puzzle/Board/Slot3/Outline")->IsActive());
    view.ShowOutline();
    EXPECT_TRUE(screen->Find("Puzzle/Board/Slot3/Outline")->IsActive());
}

TEST_F(PuzzleTest, TheShippedPuzzlesStartWithTheTutorial) {
    const auto library = Assets::Load<PuzzleLibrary>("puzzles/PuzzleLibrary");
    ASSERT_EQ(library->elements.size(), 5u);
    EXPECT_EQ(library->TutoPuzzleElement(), library->elements[1]);
    EXPECT_EQ(library->TutoPuzzleElement()->NumberOfPiece(), 2);
    for (const Ref<PuzzleElement>& puzzle : library->elements)
        if (puzzle->NumberOfPiece() > 0) {
            PuzzleUi& view = puzzle->GetPuzzleUi().Original();
            // A view needs one child under its board for each piece; otherwise some pieces could
            // not be shown or some slots never filled.
            EXPECT_EQ(view.GetObject()->Find("Board")->Children().size(),
                      static_cast<std::size_t>(puzzle->NumberOfPiece()));
        }
}

} // namespace
} // namespace topsix
