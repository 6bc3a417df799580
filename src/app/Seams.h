#pragma once

namespace topsix {

/// Gives the framework what it needs from the game.
void FillSeams();

} // namespace topsix
