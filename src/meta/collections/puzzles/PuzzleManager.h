#pragma once

#include "framework/core/singletons/Singleton.h"
#include "meta/collections/puzzles/PuzzleLibrary.h"

namespace topsix {

/// Owns the puzzles, and chooses which one gets the next piece that the player earns. Whoever grants a piece keeps it
/// on `CurrentPuzzleElement` with `KeepPiece` and calls `NextPiece`.
class PuzzleManager : public Singleton<PuzzleManager> {
public:
    const Ref<PuzzleLibrary>& GetPuzzleLibrary() const { return puzzleLibrary; }
    /// Null when every puzzle is complete: prizes are then given otherwise.
    const Ref<PuzzleElement>& CurrentPuzzleElement() const { return currentPuzzleElement; }
    /// As the last `NextPiece` counted them.
    int NumberPieceLeft() const { return numberPieceLeft; }

    /// Loads the library's saved states, then chooses.
    void Initialize();
    /// Chooses anew, so that pieces after the tutorial puzzle may go to different puzzles.
    void NextPiece();
    /// Counts the puzzle's next piece and saves the library at once, before any animation shows the piece, so that a
    /// game closed meanwhile keeps it. Gives the index of that piece, for `PuzzleUi::UnlockPiece`.
    int KeepPiece(PuzzleElement& puzzle);
    /// For the debug row: completes every puzzle, and saves.
    void UnlockAllThePiece();
    /// Takes over the pieces of the profile that came before, by `oldId`, as they were (a negative count as 0); saves,
    /// and chooses.
    void UpgradeFromOldSave(const std::vector<int>& ownedPieces);

private:
    Ref<PuzzleLibrary> puzzleLibrary;

    Ref<PuzzleElement> currentPuzzleElement;
    int numberPieceLeft = 0;

    REFLECT(PuzzleManager, Singleton, FIELDS(puzzleLibrary))
};

} // namespace topsix
