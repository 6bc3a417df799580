/*
 * Stamps, empties and judges the snapshot, which counts while it is stamped, unused and recent
 * enough.
 */
#include "match/saves/InGameSave.h"

#include "match/game/Settings.h"
#include "match/saves/LocalTime.h"

#include <fmt/core.h>

namespace topsix {

void InGameSave::SetSaveAt() {
    saveAt = App().Host().LocalNow();
}

void InGameSave::Clear() {
    tournamentNum = -1;
    tournamentData.clear();
    matchData.reset();
    saveAt = -1;
    // `SetSaveAt` leaves this flag alone, so a used snapshot must be cleared before a new stamp
    // can count.
    used = false;
}

bool InGameSave::HasValidSave() const {
    return saveAt > 0 && !used &&
           TicksSince(saveAt) <= Settings::Instance()->inGameSaveDuration * platform::ticksPerMinute;
}

std::string InGameSave::IdEvent() const {
    return fmt::format("{}-{}-{}", tournamentNum, matchNum, roundNum);
}

} // namespace topsix
