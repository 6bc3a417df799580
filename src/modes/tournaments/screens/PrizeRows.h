#pragma once

#include "engine/core/Handle.h"

namespace topsix {

class Label;
class SceneObject;
struct TournamentPrize;

/// The prize as the prize screen and the ticket show it: each part only when it pays something, the pieces as a plain
/// count and the coins in the locale's number format. Parts that a screen lacks are passed over.
struct PrizeRows {
    Handle<SceneObject> piece, money;
    Handle<Label> pieceText, moneyText;

    void Show(const TournamentPrize& prize) const;
};

} // namespace topsix
