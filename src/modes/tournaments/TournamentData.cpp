/*
 * Works out what a tournament pays, which depends on whether a puzzle is in progress, and checks
 * the authored numbers.
 */
#include "modes/tournaments/TournamentData.h"

#include "engine/assets/Checker.h"
#include "engine/ui/graphics/Sprite.h"
#include "match/game/Settings.h"
#include "meta/collections/puzzles/PuzzleManager.h"

namespace topsix {

namespace {
bool PuzzleInProgress() {
    // Without a puzzle manager no puzzle counts as in progress.
    const Handle<PuzzleManager> puzzles = PuzzleManager::Existing();
    return puzzles && puzzles->CurrentPuzzleElement();
}
} // namespace

int TournamentData::PrizeMoney() const {
    // With prizeMoney 500, a puzzle in progress pays 500, and otherwise 500 plus the extra.
    return PuzzleInProgress() ? prizeMoney : prizeMoney + Settings::Instance()->tournamentPrizeExtraMoney;
}

int TournamentData::PrizePuzzle() const {
    return PuzzleInProgress() ? prizePuzzle : 0;
}

void TournamentData::Check(const Checker& check) const {
    check.Between(specialSkinPercent, 0, 1);
    check.NotNegative(prizeMoney);
    check.NotNegative(prizePuzzle);
}

} // namespace topsix
