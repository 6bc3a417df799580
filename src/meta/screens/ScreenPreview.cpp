/*
 * Brings up records, collections and advertisements for a test scene, in that order.
 */
#include "meta/screens/ScreenPreview.h"

#include "match/game/Game.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "meta/collections/skins/SkinManager.h"
#include "services/ads/PreviewAdvertisements.h"

namespace topsix::ScreenPreview {

void Start(const Tracked* owner) {
    // Records already loaded are kept, not read again over the current state.
    if (!Game::Instance()->playerSave)
        Game::Instance()->LoadRecords();
    // A scene may leave out any of these managers; `Existing` then yields null and the step is
    // skipped.
    if (const Handle<SkinManager> skins = SkinManager::Existing())
        skins->Initialize();
    if (const Handle<SceneryManager> sceneries = SceneryManager::Existing())
        sceneries->Initialize();
    if (const Handle<PuzzleManager> puzzles = PuzzleManager::Existing())
        puzzles->Initialize();
    PreviewAdvertisements::Start(owner);
}

} // namespace topsix::ScreenPreview
