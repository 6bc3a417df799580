/*
 * Runs the cycle of earning pieces: load, choose a puzzle, keep a piece on it, choose again.
 * KeepPiece leaves the choice and the cached count as they were until NextPiece is called.
 */
#include "meta/collections/puzzles/PuzzleManager.h"

#include <algorithm>

namespace topsix {

void PuzzleManager::Initialize() {
    // Loaded before choosing, since the choice depends on the saved counts.
    puzzleLibrary->Initialize();
    NextPiece();
}

void PuzzleManager::NextPiece() {
    currentPuzzleElement = nullptr;
    numberPieceLeft = puzzleLibrary->NumberOfPieceLeft();
    // Asked only while a piece is missing, because the library throws when no puzzle is
    // incomplete.
    if (numberPieceLeft > 0)
        currentPuzzleElement = puzzleLibrary->GetRandomPuzzleElement();
}

int PuzzleManager::KeepPiece(PuzzleElement& puzzle) {
    // Read before the increment: with 3 pieces unlocked it is 3, the zero-based index of the
    // fourth.
    const int piece = puzzle.NumberOfPieceUnlocked();
    puzzle.IncrementNumberOfPieceUnlocked();
    puzzleLibrary->Save();
    return piece;
}

void PuzzleManager::UnlockAllThePiece() {
    for (const Ref<PuzzleElement>& puzzle : puzzleLibrary->elements)
        puzzle->SetNumberOfPieceUnlocked(puzzle->NumberOfPiece());
    puzzleLibrary->Save();
    NextPiece();
}

void PuzzleManager::UpgradeFromOldSave(const std::vector<int>& ownedPieces) {
    for (const Ref<PuzzleElement>& puzzle : puzzleLibrary->elements)
        if (const int oldId = puzzle->OldId(); oldId >= 0 && oldId < static_cast<int>(ownedPieces.size()))
            // A count above the puzzle's stays, as it was; a negative one can only be damage.
            puzzle->SetNumberOfPieceUnlocked(std::max(0, ownedPieces[static_cast<std::size_t>(oldId)]));
    puzzleLibrary->Save();
    NextPiece();
}

} // namespace topsix
