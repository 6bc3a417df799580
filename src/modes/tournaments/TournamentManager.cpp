/*
 * Turns the player's tournament number into a loaded level. The number picks an entry from the
 * country's list or the default one, the entry's type picks the scene, and the level loader brings
 * that scene in under one key. When the load ends, the new level is remembered and initialized
 * with its entry before the caller's callback runs. OnCreate has to come first, since it fills the
 * default list and scenes that were not set.
 */
#include "modes/tournaments/TournamentManager.h"

#include "engine/assets/Assets.h"
#include "framework/core/levels/VorlaLevel.h"
#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "modes/tournaments/Tournament.h"
#include "modes/tournaments/TournamentList.h"
#include "modes/tournaments/TournamentSceneData.h"
#include "services/geoip/GeoIp.h"

namespace topsix {

namespace {
constexpr const char* shippedList = "tournaments/TournamentList";
constexpr const char* shippedTutorialScene = "tournaments/TutorialScene";
constexpr const char* shippedBracketScene = "tournaments/BracketScene";
} // namespace

void TournamentManager::OnCreate() {
    Singleton::OnCreate();
    // Made on demand, it takes the shipped lists and scenes.
    if (!tournamentListDefault)
        tournamentListDefault = Assets::Load<topsix::TournamentList>(shippedList);
    if (!tournamentSceneDataTutorial)
        tournamentSceneDataTutorial = Assets::Load<TournamentSceneData>(shippedTutorialScene);
    if (!tournamentSceneDataDefault)
        tournamentSceneDataDefault = Assets::Load<TournamentSceneData>(shippedBracketScene);
}

// The first localized entry with this country code and a list wins; an entry whose list is unset
// is passed over. Without a geo-IP lookup the default list is used. Inside the class this method
// hides the type of the same name, hence the topsix:: prefix where the type is meant.
const TournamentList& TournamentManager::TournamentList() const {
    const Handle<GeoIp> geoIp = GeoIp::Existing();
    if (geoIp)
        for (const TournamentListLocalized& localized : tournamentListLocalizeds)
            if (localized.TournamentList && localized.CountryCode == geoIp->CountryCode())
                return *localized.TournamentList;
    return *tournamentListDefault;
}

void TournamentManager::LoadTournament(Callback<> callback) {
    const int number = Game::Player().TournamentNum();
    LoadTournament(TournamentList().GetTournamentData(number), std::move(callback));
}

void TournamentManager::LoadTournament(const TournamentData& data, Callback<> callback) {
    // Types other than Tutorial share the default scene.
    const Ref<TournamentSceneData>& scene =
        data.type == TournamentData::Types::Tutorial ? tournamentSceneDataTutorial : tournamentSceneDataDefault;
    // The callback holds its own copy of the entry, so the caller's reference need not last until
    // the level is loaded.
    VorlaLevel::Instance()->LoadLevel(scene.get(), vorlaLevelKey,
                                      {this, [this, data, callback = std::move(callback)](Level* level) {
                                           // A level that is not a Tournament leaves this null,
                                           // and the callback still runs, so callers check
                                           // CurrentTournament first.
                                           currentTournament = dynamic_cast<Tournament*>(level);
                                           if (currentTournament)
                                               currentTournament->Initialize(data);
                                           callback.Invoke();
                                       }});
}

void TournamentManager::UnloadTournament(Callback<> callback) {
    VorlaLevel::Instance()->UnloadLevel(vorlaLevelKey, {this, [this, callback = std::move(callback)] {
                                                            // Cleared before the callback, which therefore finds
                                                            // no current tournament.
                                                            currentTournament = nullptr;
                                                            callback.Invoke();
                                                        }});
}

} // namespace topsix
