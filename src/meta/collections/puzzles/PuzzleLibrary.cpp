/*
 * Counts the missing pieces and picks a puzzle to receive the next one, with the tutorial puzzle
 * first.
 */
#include "meta/collections/puzzles/PuzzleLibrary.h"

#include "framework/core/extensions/Lists.h"

#include <algorithm>

namespace topsix {

int PuzzleLibrary::NumberOfPieceLeft() const {
    // Summed in a wider type and capped at the end, so that large counts cannot overflow an int.
    // Complete puzzles are skipped, so a surplus takes nothing away: 5 of 9 and 12 of 10 leave 4,
    // not 2.
    long long left = 0;
    for (const Ref<PuzzleElement>& puzzle : elements)
        if (!puzzle->IsCompleted())
            left += puzzle->NumberOfPiece() - puzzle->NumberOfPieceUnlocked();
    return static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max()));
}

bool PuzzleLibrary::AllPuzzleCompleted() const {
    return std::ranges::all_of(elements, &PuzzleElement::IsCompleted);
}

Ref<PuzzleElement> PuzzleLibrary::GetRandomPuzzleElement() const {
    if (tutoPuzzleElement && !tutoPuzzleElement->IsCompleted())
        return tutoPuzzleElement;
    std::vector<Ref<PuzzleElement>> incomplete;
    std::ranges::copy_if(elements, std::back_inserter(incomplete),
                         [](const Ref<PuzzleElement>& puzzle) { return !puzzle->IsCompleted(); });
    return RandomItem(incomplete);
}

void PuzzleLibrary::Check(const Checker& check) const {
    // A tutorial puzzle is optional, but one that is set must be listed exactly once.
    check.That(!tutoPuzzleElement || std::ranges::count(elements, tutoPuzzleElement) == 1, tutoPuzzleElement,
               "one of the `elements`");
}

} // namespace topsix
