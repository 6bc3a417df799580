/*
 * Tracks the progress of one puzzle, and asks the scenery tied to it whether that is owned or
 * worn.
 */
#include "meta/collections/puzzles/PuzzleElement.h"

#include "meta/collections/sceneries/SceneryLibraryElement.h"

#include <algorithm>

namespace topsix {

float PuzzleElement::CompletionPercent() const {
    // Avoids dividing by zero, and agrees with IsCompleted, where 0 >= 0 holds.
    if (numberOfPiece <= 0)
        return 1;
    // Cast first, as integers would turn 3 of 12 into 0 instead of 0.25.
    return static_cast<float>(numberOfPieceUnlocked) / static_cast<float>(numberOfPiece);
}

bool PuzzleElement::IsUnlocked() const {
    const Ref<SceneryLibraryElement> scenery = GetSceneryLibraryElement();
    // False while no scenery is tied.
    return scenery && scenery->IsOwned();
}

bool PuzzleElement::IsEquipped() const {
    const Ref<SceneryLibraryElement> scenery = GetSceneryLibraryElement();
    return scenery && scenery->IsEquipped();
}

void PuzzleElement::IncrementNumberOfPieceUnlocked() {
    numberOfPieceUnlocked = std::min(numberOfPiece, numberOfPieceUnlocked + 1);
}

void PuzzleElement::FromElementSave(const PuzzleElementSave* save) {
    numberOfPieceUnlocked = save ? save->numberOfPieceUnlocked : 0;
}

} // namespace topsix
