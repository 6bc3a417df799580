/*
 * Resolves which scene and puzzle stand for a scenery, and restores its ownership. The open
 * variant is looked up on each call, so the answers can change while the game runs.
 */
#include "meta/collections/sceneries/SceneryLibraryElement.h"

#include "engine/assets/Checker.h"

#include <algorithm>

namespace topsix {

const SpecialSceneryPuzzle* SceneryLibraryElement::ActiveVariant() const {
    const auto open = std::ranges::find_if(specialSceneryPuzzles, &SpecialSceneryPuzzle::IsActive);
    // Points into the vector, so it holds only while the list is unchanged.
    return open != specialSceneryPuzzles.end() ? &*open : nullptr;
}

const Ref<SceneryData>& SceneryLibraryElement::GetSceneryData() const {
    const SpecialSceneryPuzzle* variant = ActiveVariant();
    // An open variant replaces the value outright; an empty field in it does not fall back to the
    // scenery's own.
    return variant ? variant->sceneryData : sceneryData;
}

const Ref<PuzzleElement>& SceneryLibraryElement::GetPuzzleElement() const {
    const SpecialSceneryPuzzle* variant = ActiveVariant();
    return variant ? variant->puzzleElement : puzzleElement;
}

std::vector<Ref<PuzzleElement>> SceneryLibraryElement::AllPuzzleElements() const {
    std::vector<Ref<PuzzleElement>> puzzles{puzzleElement};
    // Entries may be null, as Check requires only the scenery's own puzzle.
    for (const SpecialSceneryPuzzle& variant : specialSceneryPuzzles)
        puzzles.push_back(variant.puzzleElement);
    return puzzles;
}

void SceneryLibraryElement::Check(const Checker& check) const {
    check.Required(sceneryData);
    check.Required(puzzleElement);
}

void SceneryLibraryElement::FromElementSave(const SceneryLibraryElementSave* save) {
    if (save) {
        isOwned = save->isOwned;
        isEquipped = save->isEquipped;
        return;
    }
    // Without a record, Owned gives owned but not worn, and Equipped gives both.
    isOwned = defaultState != States::None;
    isEquipped = defaultState == States::Equipped;
}

} // namespace topsix
