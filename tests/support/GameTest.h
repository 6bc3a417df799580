#pragma once

#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "support/FrameworkTest.h"

namespace topsix {

/// A `FrameworkTest` in which the locale is set and the player's records are loaded. At first the player is new.
class GameTest : public FrameworkTest {
protected:
    GameTest() { Game::Instance()->LoadRecords(); }

    /// The new run loads what the last one saved.
    void Restart(const std::function<void()>& prepare = {}) {
        FrameworkTest::Restart(prepare);
        Game::Instance()->LoadRecords();
    }

    static PlayerSave& Player() { return Game::Player(); }
};

} // namespace topsix
