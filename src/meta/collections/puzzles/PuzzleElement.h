#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Template.h"
#include "framework/core/stores/ElementSaveable.h"

namespace topsix {

class PuzzleUi;
class SceneryLibraryElement;

/// A puzzle's state in its library's record.
struct PuzzleElementSave {
    int numberOfPieceUnlocked = 0;

    REFLECT(PuzzleElementSave, void, FIELDS(numberOfPieceUnlocked))
};

/// The puzzle of one scenery: the player earns its pieces one by one, and once it is whole the scenery can be
/// unlocked. A puzzle of no pieces is whole from the start.
class PuzzleElement : public ElementSaveable<PuzzleElementSave> {
public:
    /// Its place in the list of pieces of the profile that came before saves by guid; -1 for none.
    int OldId() const { return oldId; }
    int NumberOfPiece() const { return numberOfPiece; }
    int NumberOfPieceUnlocked() const { return numberOfPieceUnlocked; }
    Color GetColor() const { return color; }
    const Template<PuzzleUi>& GetPuzzleUi() const { return puzzleUi; }
    /// The scenery that it unlocks, which ties itself to the puzzle when its library is loaded; null before.
    Ref<SceneryLibraryElement> GetSceneryLibraryElement() const { return sceneryLibraryElement.lock(); }
    void SetSceneryLibraryElement(const Ref<SceneryLibraryElement>& element) { sceneryLibraryElement = element; }

    /// From 0 to 1; 1 for a puzzle of no pieces.
    float CompletionPercent() const;
    bool IsCompleted() const { return numberOfPieceUnlocked >= numberOfPiece; }
    /// Whether its scenery is owned, and worn.
    bool IsUnlocked() const;
    bool IsEquipped() const;

    /// Neither saves: the caller saves the library.
    void SetNumberOfPieceUnlocked(int value) { numberOfPieceUnlocked = value; }
    /// One more, up to the number of pieces.
    void IncrementNumberOfPieceUnlocked();

protected:
    void FromElementSave(const PuzzleElementSave* save) override;
    PuzzleElementSave ToElementSave() const override { return {numberOfPieceUnlocked}; }

private:
    int oldId = -1;
    /// 0 for a puzzle that has none.
    int numberOfPiece = 0;
    /// Tints the picture of a piece beside the counter.
    Color color = Color::White();
    Template<PuzzleUi> puzzleUi;

    int numberOfPieceUnlocked = 0;
    std::weak_ptr<SceneryLibraryElement> sceneryLibraryElement;

    REFLECT(PuzzleElement, ElementSaveable, FIELDS(oldId, numberOfPiece, color, puzzleUi))
};

} // namespace topsix
