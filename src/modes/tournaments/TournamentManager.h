#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/singletons/Singleton.h"

namespace topsix {

class Tournament;
class TournamentData;
class TournamentList;
class TournamentSceneData;

/// Picks and loads the one tournament the player stands in, from the player's tournament number and, where a list
/// was written for the player's country, from that list.
class TournamentManager : public Singleton<TournamentManager> {
public:
    struct TournamentListLocalized {
        /// Two letters, as the geo-IP lookup gives them; compared exactly.
        std::string CountryCode;
        Ref<topsix::TournamentList> TournamentList;

        REFLECT(TournamentListLocalized, void, FIELDS(CountryCode, TournamentList))
    };

    std::string vorlaLevelKey = "Tournament";
    Ref<TournamentSceneData> tournamentSceneDataDefault;
    Ref<TournamentSceneData> tournamentSceneDataTutorial;
    Ref<topsix::TournamentList> tournamentListDefault;
    std::vector<TournamentListLocalized> tournamentListLocalizeds;

    /// Null before the first load; the old one stays until its successor is in place.
    Tournament* CurrentTournament() const { return currentTournament.Get(); }
    void Initialize() {}
    /// The list for the player's country, else the default one; asked afresh each time.
    const topsix::TournamentList& TournamentList() const;
    /// The entry of the player's tournament number.
    void LoadTournament(Callback<> callback = {});
    void LoadTournament(const TournamentData& data, Callback<> callback = {});
    void UnloadTournament(Callback<> callback = {});

    REFLECT(TournamentManager, Singleton,
            FIELDS(vorlaLevelKey, tournamentSceneDataDefault, tournamentSceneDataTutorial, tournamentListDefault,
                   tournamentListLocalizeds))

protected:
    void OnCreate() override;

private:
    Handle<Tournament> currentTournament;
};

} // namespace topsix
