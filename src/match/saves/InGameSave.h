#pragma once

#include "framework/core/saves/SaveData.h"
#include "match/saves/MatchSave.h"
#include "platform/Host.h"

namespace topsix {

/// Where the player was when a rewarded video began, in case the game is killed before it ends. The tournament and
/// the match fill the fields. No operation saves.
class InGameSave : public SaveData<InGameSave> {
public:
    static constexpr const char* recordName = "DefaultInGameSave";

    int tournamentNum = -1;
    /// Matches completed in that tournament.
    int matchNum = -1;
    int roundNum = -1;
    /// The bracket as JSON; empty for the tutorial.
    std::string tournamentData;
    std::optional<MatchSave> matchData;

    /// Stamps the snapshot with the time, which makes it valid.
    void SetSaveAt();
    /// A snapshot is offered once.
    void SetUsed() { used = true; }
    /// `matchNum` and `roundNum` keep their values.
    void Clear();

    /// Whether there is an unused snapshot that is at most `Settings::inGameSaveDuration` old.
    bool HasValidSave() const;
    /// For analytics: "3-2-1" is tournament 3, match 2, round 1.
    std::string IdEvent() const;

private:
    platform::Ticks saveAt = -1;
    bool used = false;

    REFLECT(InGameSave, SaveData, FIELDS(tournamentNum, matchNum, roundNum, tournamentData, matchData, saveAt, used))
};

} // namespace topsix
