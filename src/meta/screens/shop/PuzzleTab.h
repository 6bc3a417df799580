#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/widgets/carousel/ScrollSnap.h"

namespace topsix {

/// On the content of the shop's studio tab: each time the tab opens, it turns its carousel to the studio most worth
/// seeing, the one not owned whose puzzle is the most complete, or else the one worn.
class PuzzleTab : public Component {
public:
    /// The page of that choice, ties going to the first in the library.
    static int BestIndex();

    void Check(const Checker& check) const;

private:
    void OnEnable() override;

    Handle<ScrollSnap> puzzleScrollSnap;
    Tween delay;

    REFLECT(PuzzleTab, Component, FIELDS(puzzleScrollSnap))
};

} // namespace topsix
