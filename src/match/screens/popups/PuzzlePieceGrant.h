#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"

#include <string>

namespace topsix {

class PuzzleElement;

/// A puzzle piece won somewhere in the game, given through `MenuPuzzle`. The popup counts and saves the piece itself
/// and offers the scenery once the puzzle is whole; after it, the puzzles move on to their next piece.
namespace PuzzlePieceGrant {

/// "Puzzle_piece": the scenery that the puzzle unlocks (-1 for none), where the piece was won ("Unlock_type") and
/// the cohort of the remote setting "unlockScenery".
void Report(const Ref<PuzzleElement>& puzzle, const std::string& unlockType);
/// Counts and saves the piece without showing it, and moves on to the next piece. Without a puzzle or its manager
/// nothing is given.
void Count(const Ref<PuzzleElement>& puzzle);
/// After `lead` seconds the popup shows the puzzle and places the piece, waiting for the player's answer where the
/// scenery is offered; the puzzles move on, and `hold` seconds later the popup hides. `done` comes then, or at once
/// where there is no popup (the piece is counted quietly) or no puzzle. The flow ends with `owner`.
void Play(const Ref<PuzzleElement>& puzzle, const Tracked* owner, float lead, float hold, Callback<> done = {});

} // namespace PuzzlePieceGrant
} // namespace topsix
