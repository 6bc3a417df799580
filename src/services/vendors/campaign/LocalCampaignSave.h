#pragma once

#include "framework/core/saves/SaveData.h"

namespace topsix {

/// The day on which the player last finished the stand-in's house campaign, so that it comes back the day after.
class LocalCampaignSave : public SaveData<LocalCampaignSave> {
public:
    static constexpr const char* recordName = "LocalCampaign";

    /// Local days since the start of year 1; -1 before the first.
    long long completedDay = -1;

    REFLECT(LocalCampaignSave, SaveData, FIELDS(completedDay))
};

} // namespace topsix
