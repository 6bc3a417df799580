/*
 * Finds the set to load, keeps one set worn, and ties puzzles to their sceneries. Changes to what
 * is worn stay in memory until the caller saves.
 */
#include "meta/collections/sceneries/SceneryLibrary.h"

#include "meta/collections/puzzles/PuzzleElement.h"

#include <algorithm>

namespace topsix {

const Ref<SceneryData>& SceneryLibrary::GetEquippedSceneryData() const {
    const auto worn = std::ranges::find_if(elements, [](const Ref<SceneryLibraryElement>& element) {
        return element->IsOwned() && element->IsEquipped();
    });
    // The default needs to be neither owned nor worn, so a scene is found even when no element
    // qualifies.
    return (worn != elements.end() ? *worn : defaultSceneryLibraryElement)->GetSceneryData();
}

void SceneryLibrary::SetSceneryEquipped(SceneryLibraryElement& element) {
    // Cleared first, because the element is normally in the list itself and would lose its flag if
    // it were set before the loop.
    for (const Ref<SceneryLibraryElement>& each : elements)
        each->SetEquipped(false);
    element.SetEquipped(true);
}

void SceneryLibrary::OnFieldsSet() {
    // The puzzle knows its scenery without holding it, so that the two never keep each other alive.
    for (const Ref<SceneryLibraryElement>& element : elements)
        for (const Ref<PuzzleElement>& puzzle : element->AllPuzzleElements())
            if (puzzle)
                puzzle->SetSceneryLibraryElement(element);
}

void SceneryLibrary::Check(const Checker& check) const {
    check.That(defaultSceneryLibraryElement && std::ranges::count(elements, defaultSceneryLibraryElement) == 1,
               defaultSceneryLibraryElement, "one of the `elements`");
}

} // namespace topsix
