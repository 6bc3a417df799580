/*
 * Runs the chest room in a loop on the player's saved records: the first frame sets the visit
 * counter, and `Visit` refills the keys, opens the room and calls itself again from the callback
 * that ends the visit.
 */
#include "meta/screens/chestroom/ChestroomPreview.h"

#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "meta/screens/ScreenPreview.h"
#include "meta/screens/chestroom/ChestroomVisit.h"

namespace topsix {

namespace {

constexpr int keysOfAWonMatch = 3;

} // namespace

void ChestroomPreview::OnFirstFrame() {
    ScreenPreview::Start(this);

    PlayerSave& player = Game::Player();
    player.ResetChestCounter();
    player.IncrementChestCounter(chestCounter);
    player.Save();
    Visit();
}

void ChestroomPreview::Visit() {
    PlayerSave& player = Game::Player();
    player.ResetKey();
    player.IncrementKey(keysOfAWonMatch);
    player.Save();
    Uis::MenuChestrooms::VisitChestroom(this, {this, [this] {
                                                   PlayerSave& after = Game::Player();
                                                   after.ResetKey();
                                                   // Counted before the next `Visit`, because the room
                                                   // reads this counter while it builds its prizes.
                                                   after.IncrementChestCounter(1);
                                                   after.Save();
                                                   Visit();
                                               }});
}

} // namespace topsix
