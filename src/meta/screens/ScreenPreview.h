#pragma once

namespace topsix {

class Tracked;

/// What a test scene of screens takes over from the game's start-up, which does not run there.
namespace ScreenPreview {

/// Loads the player's records unless they are, starts the collections that the scene holds, and then the
/// advertisements, whose report is heard while `owner` lives.
void Start(const Tracked* owner);

} // namespace ScreenPreview
} // namespace topsix
