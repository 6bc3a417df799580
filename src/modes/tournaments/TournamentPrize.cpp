/*
 * Sets a tournament's payout by its own prizes and the puzzle pieces left, counted as 0 without a
 * puzzle manager.
 */
#include "modes/tournaments/TournamentPrize.h"

#include "match/game/Settings.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "modes/tournaments/TournamentData.h"

namespace topsix {

TournamentPrize TournamentPrize::Of(const TournamentData& data) {
    const Handle<PuzzleManager> puzzles = PuzzleManager::Existing();
    const int left = puzzles ? puzzles->NumberPieceLeft() : 0;
    const int pieces = data.PrizePuzzle();
    const bool paid = pieces > 0 && left >= 2 * pieces;
    TournamentPrize prize{paid ? pieces : 0, data.PrizeMoney()};
    // For a prize of 3 pieces, 6 left pays all 3, while 5 left pays none and adds the extra coins.
    // A prize of 0 pieces adds no extra: 0 left is not below 2 * 0.
    if (left < 2 * pieces)
        prize.money += Settings::Instance()->tournamentPrizeExtraMoney;
    return prize;
}

} // namespace topsix
