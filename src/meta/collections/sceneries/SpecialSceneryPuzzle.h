#pragma once

#include "engine/assets/Asset.h"

namespace topsix {

class PuzzleElement;
class SceneryData;

/// A seasonal look of a scenery, with a puzzle of its own, from one day of the year to another, both included. A
/// window that runs over the new year is never open: write it as two.
struct SpecialSceneryPuzzle {
    int startMonth = 1;
    int startDay = 1;
    int endMonth = 1;
    int endDay = 1;
    Ref<SceneryData> sceneryData;
    Ref<PuzzleElement> puzzleElement;

    /// By the device's local date.
    bool IsActive() const;

    void Check(const Checker& check) const;

    REFLECT(SpecialSceneryPuzzle, void, FIELDS(startMonth, startDay, endMonth, endDay, sceneryData, puzzleElement))
};

} // namespace topsix
