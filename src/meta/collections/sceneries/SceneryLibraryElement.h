#pragma once

#include "framework/core/stores/ElementSaveable.h"
#include "meta/collections/sceneries/SpecialSceneryPuzzle.h"

namespace topsix {

/// A scenery's state in its library's record.
struct SceneryLibraryElementSave {
    bool isOwned = false;
    bool isEquipped = false;

    REFLECT(SceneryLibraryElementSave, void, FIELDS(isOwned, isEquipped))
};

/// A studio set of the collection: the scene that is loaded when it is worn, and the puzzle that unlocks it. A
/// seasonal variant that is open stands in for both.
class SceneryLibraryElement : public ElementSaveable<SceneryLibraryElementSave> {
public:
    enum class States { None, Owned, Equipped };
    REFLECT_NESTED_ENUM(States, None, Owned, Equipped)

    /// Its place in the lists of the profile that came before saves by guid, and its number in analytics; -1 for none.
    int OldId() const { return oldId; }
    /// Those of the first open seasonal variant, or else its own.
    const Ref<SceneryData>& GetSceneryData() const;
    const Ref<PuzzleElement>& GetPuzzleElement() const;
    /// Every puzzle that may stand for it: its own and its variants'.
    std::vector<Ref<PuzzleElement>> AllPuzzleElements() const;

    bool IsOwned() const { return isOwned; }
    bool IsEquipped() const { return isEquipped; }
    /// Neither saves: the caller saves the library.
    void SetOwned(bool value) { isOwned = value; }
    void SetEquipped(bool value) { isEquipped = value; }

    void Check(const Checker& check) const;

protected:
    void FromElementSave(const SceneryLibraryElementSave* save) override;
    SceneryLibraryElementSave ToElementSave() const override { return {isOwned, isEquipped}; }

private:
    const SpecialSceneryPuzzle* ActiveVariant() const;

    int oldId = -1;
    /// Applies while the scenery has never been saved.
    States defaultState = States::None;
    Ref<SceneryData> sceneryData;
    Ref<PuzzleElement> puzzleElement;
    /// The first that is open wins.
    std::vector<SpecialSceneryPuzzle> specialSceneryPuzzles;

    bool isOwned = false;
    bool isEquipped = false;

    REFLECT(SceneryLibraryElement, ElementSaveable,
            FIELDS(oldId, defaultState, sceneryData, puzzleElement, specialSceneryPuzzles))
};

} // namespace topsix
