#pragma once

#include "framework/core/saves/SaveData.h"
#include "platform/Host.h"

#include <string>
#include <vector>

namespace topsix {

/// What the attribution milestones remember: whether the player is new enough to count, the day of the first
/// opening, the play time, and the tokens of the once-only milestones already sent.
class AdjustEventSave : public SaveData<AdjustEventSave> {
public:
    static constexpr const char* recordName = "AdjustEventSave";

    bool IsValidUser() const { return isValidUser; }
    platform::Ticks FirstOpenTick() const { return firstOpenTick; }
    float Playtime() const { return playtime; }
    int PlaytimeMin() const { return static_cast<int>(playtime / 60); }

    void SetIsValidUser() { isValidUser = true; }
    /// Only while unset.
    void SetFirstOpenTick(platform::Ticks tick) {
        if (firstOpenTick < 0)
            firstOpenTick = tick;
    }
    void IncrementPlaytime(float seconds) { playtime += seconds; }
    /// Whole days from the first opening to `today`, both UTC midnights; 0 while unset.
    int FirstOpenSince(platform::Ticks today) const {
        return firstOpenTick < 0 ? 0 : static_cast<int>((today - firstOpenTick) / platform::ticksPerDay);
    }
    bool CheckToken(const std::string& token) const;
    void AddToken(const std::string& token) { tokenSendeds.push_back(token); }

private:
    bool isValidUser = false;
    platform::Ticks firstOpenTick = -1;
    float playtime = 0;
    std::vector<std::string> tokenSendeds;

    REFLECT(AdjustEventSave, SaveData, FIELDS(isValidUser, firstOpenTick, playtime, tokenSendeds))
};

} // namespace topsix
