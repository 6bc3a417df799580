#pragma once

#include "engine/assets/Asset.h"

namespace topsix {

class PuzzleElement;
class Skin;

namespace Uis::MenuChestrooms {

enum class PrizeTypes { Money, Skin, Puzzle };

/// What one chest holds: coins, a skin or a piece of a puzzle. Only the three factories make one, so that the kind
/// and what it names always agree.
class PrizeData {
public:
    PrizeTypes PrizeType() const { return prizeType; }
    /// Coins; 0 for the other kinds.
    int Amount() const { return amount; }
    /// Null unless the prize is a skin.
    const Ref<Skin>& GetSkin() const { return skin; }
    /// Null unless the prize is a piece.
    const Ref<PuzzleElement>& GetPuzzleElement() const { return puzzleElement; }

    friend PrizeData PrizeDataMoney(int amount);
    friend PrizeData PrizeDataSkin(Ref<Skin> skin);
    friend PrizeData PrizeDataPuzzle(Ref<PuzzleElement> puzzleElement);

private:
    PrizeData() = default;

    PrizeTypes prizeType = PrizeTypes::Money;
    int amount = 0;
    Ref<Skin> skin;
    Ref<PuzzleElement> puzzleElement;
};

inline PrizeData PrizeDataMoney(int amount) {
    PrizeData prize;
    prize.amount = amount;
    return prize;
}

inline PrizeData PrizeDataSkin(Ref<Skin> skin) {
    PrizeData prize;
    prize.prizeType = PrizeTypes::Skin;
    prize.skin = std::move(skin);
    return prize;
}

inline PrizeData PrizeDataPuzzle(Ref<PuzzleElement> puzzleElement) {
    PrizeData prize;
    prize.prizeType = PrizeTypes::Puzzle;
    prize.puzzleElement = std::move(puzzleElement);
    return prize;
}

} // namespace Uis::MenuChestrooms
} // namespace topsix
