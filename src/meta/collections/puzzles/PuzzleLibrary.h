#pragma once

#include "framework/core/stores/StoreSaveable.h"
#include "meta/collections/puzzles/PuzzleElement.h"

namespace topsix {

/// Every scenery's puzzle, with the one that gets the first pieces.
class PuzzleLibrary : public StoreSaveable<PuzzleElement> {
public:
    const Ref<PuzzleElement>& TutoPuzzleElement() const { return tutoPuzzleElement; }

    /// The pieces still missing over all puzzles.
    int NumberOfPieceLeft() const;
    bool AllPuzzleCompleted() const;
    /// The tutorial puzzle while it is incomplete, then any incomplete one at random. Throws when all are complete.
    Ref<PuzzleElement> GetRandomPuzzleElement() const;

    void Check(const Checker& check) const;

private:
    Ref<PuzzleElement> tutoPuzzleElement;

    REFLECT(PuzzleLibrary, StoreSaveable, FIELDS(tutoPuzzleElement))
};

} // namespace topsix
