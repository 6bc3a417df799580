/*
 * Ties one scenery to a carousel page, creates the view of its puzzle and tells the shop when the
 * page is selected.
 */
#include "meta/screens/shop/ScrollSnapElementPuzzle.h"

#include "engine/assets/Checker.h"
#include "meta/collections/puzzles/PuzzleElement.h"
#include "meta/collections/puzzles/PuzzleUi.h"
#include "meta/collections/sceneries/SceneryLibraryElement.h"
#include "meta/screens/shop/MenuShop.h"

namespace topsix {

// A scenery without a puzzle, or a puzzle without a view to copy, leaves puzzleUi null, so users
// of it must test it.
void ScrollSnapElementPuzzle::SetScenery(const Ref<SceneryLibraryElement>& scenery) {
    sceneryElement = scenery;
    const Ref<PuzzleElement>& puzzle = scenery->GetPuzzleElement();
    if (puzzle && puzzle->GetPuzzleUi()) {
        puzzleUi = puzzle->GetPuzzleUi().Instantiate(puzzleContainer->GetObject());
        puzzleUi->Initialize(puzzle);
    }
}

void ScrollSnapElementPuzzle::UpdatePuzzleDisplay() {
    if (puzzleUi && sceneryElement && sceneryElement->GetPuzzleElement())
        puzzleUi->Initialize(sceneryElement->GetPuzzleElement());
}

void ScrollSnapElementPuzzle::OnSelect() {
    if (const Handle<MenuShop> shop = MenuShop::Instance(); shop && sceneryElement)
        shop->UpdatePuzzleElementDisplayed(sceneryElement->GetPuzzleElement());
}

// Destroys the view made by SetScenery and clears both references, so that nothing of the old
// scenery stays on the page.
void ScrollSnapElementPuzzle::OnUnclone() {
    if (puzzleUi)
        puzzleUi->GetObject()->Destroy();
    puzzleUi = nullptr;
    sceneryElement = nullptr;
}

} // namespace topsix
