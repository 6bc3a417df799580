#include "meta/screens/chestroom/ChestroomPreview.h"

#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/chestroom/ChestroomVisit.h"
#include "services/ads/PublisherMediationNetwork.h"
#include "services/ads/VorlaAdvertisement.h"
#include "services/publisher_sdk/LMMediation.h"
#include "services/publisher_sdk/LMMediationCallbacks.h"

namespace topsix {

namespace {

constexpr int keysOfAWonMatch = 3;

} // namespace

void ChestroomPreview::OnFirstFrame() {
    if (!Game::Instance()->playerSave)
        Game::Instance()->LoadRecords();
    if (const Handle<SkinManager> skins = SkinManager::Existing())
        skins->Initialize();
    if (const Handle<SceneryManager> sceneries = SceneryManager::Existing())
        sceneries->Initialize();
    if (const Handle<PuzzleManager> puzzles = PuzzleManager::Existing())
        puzzles->Initialize();
    LMMediation::Callbacks().OnInitialized.Add({this, &ChestroomPreview::OnMediationInitialized});
    PublisherMediationNetwork::Start();

    PlayerSave& player = *Game::Instance()->playerSave;
    player.ResetChestCounter();
    player.IncrementChestCounter(chestCounter);
    player.Save();
    Visit();
}

void ChestroomPreview::OnMediationInitialized(bool) {
    const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance();
    if (ads->GetMediation())
        return;
    ads->Initialize();
    ads->SetNoAds(true, false);
}

void ChestroomPreview::Visit() {
    PlayerSave& player = *Game::Instance()->playerSave;
    player.ResetKey();
    player.IncrementKey(keysOfAWonMatch);
    player.Save();
    Uis::MenuChestrooms::VisitChestroom(this, {this, [this] {
                                                   PlayerSave& after = *Game::Instance()->playerSave;
                                                   after.ResetKey();
                                                   after.IncrementChestCounter(1);
                                                   after.Save();
                                                   Visit();
                                               }});
}

} // namespace topsix
