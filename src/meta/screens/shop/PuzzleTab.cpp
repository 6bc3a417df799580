/*
 * Scores each scenery with Rank and turns the carousel to the highest score shortly after the tab
 * is enabled.
 */
#include "meta/screens/shop/PuzzleTab.h"

#include "engine/assets/Checker.h"
#include "framework/ui/widgets/carousel/ScrollSnap.h"
#include "meta/collections/puzzles/PuzzleElement.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "platform/Log.h"

namespace topsix {
namespace {

constexpr float turnDelay = 0.1f;

// Keeps three bands apart: not owned scores 1 plus its puzzle's completion, worn 0.5 and merely
// owned 0. A scenery not owned therefore beats the worn one even with no puzzle.
float Rank(const SceneryLibraryElement& scenery) {
    if (!scenery.IsOwned()) {
        const Ref<PuzzleElement>& puzzle = scenery.GetPuzzleElement();
        return 1 + (puzzle ? puzzle->CompletionPercent() : 0);
    }
    return scenery.IsEquipped() ? 0.5f : 0;
}

} // namespace

void PuzzleTab::Check(const Checker& check) const {
    check.Required(puzzleScrollSnap);
}

// Gives 0 for a missing or empty library too, so callers always get an index but not always a
// page.
int PuzzleTab::BestIndex() {
    const Handle<SceneryManager> sceneries = SceneryManager::Existing();
    if (!sceneries || !sceneries->GetSceneryLibrary())
        return 0;
    const auto& elements = sceneries->GetSceneryLibrary()->elements;
    int best = 0;
    for (int i = 1; i < static_cast<int>(elements.size()); ++i)
        if (Rank(*elements[static_cast<std::size_t>(i)]) > Rank(*elements[static_cast<std::size_t>(best)]))
            best = i;
    return best;
}

void PuzzleTab::OnEnable() {
    delay = Tween::DelayedCall(this, turnDelay, [this] {
        // Chosen after the delay, so it reflects ownership at that moment.
        const int index = BestIndex();
        Log::Info("Puzzle index -> {}", index);
        Log::Info("puzzleScrollSnap -> {}", puzzleScrollSnap->GetObject()->name);
        puzzleScrollSnap->MoveToIndex(index);
    });
}

} // namespace topsix
