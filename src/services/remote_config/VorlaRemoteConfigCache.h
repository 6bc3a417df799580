#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/saves/SaveData.h"
#include "services/remote_config/RemoteConfigData.h"

#include <vector>

namespace topsix {

/// The remote values of earlier runs. A burst of writes ends in one save, a second after the last of them.
class VorlaRemoteConfigCache : public SaveData<VorlaRemoteConfigCache> {
public:
    static constexpr const char* recordName = "VorlaRemoteConfigCache";
    static constexpr float saveDelay = 1;

    std::vector<RemoteConfigData> remoteConfigDatas;

    /// Leaves `value` alone when the key has no entry.
    bool TryGetCache(const std::string& key, std::string& value) const;
    void SetCache(const std::string& key, const std::string& value);
    /// Removes the entries older than the limit of the settings, then saves.
    void ClearExpiredData();
    /// Saves after so many unscaled seconds, in place of a save that waits.
    void SaveDelayed(float delay);

private:
    Tween saveTween;

    REFLECT(VorlaRemoteConfigCache, SaveData, FIELDS(remoteConfigDatas))
};

} // namespace topsix
