/*
 * Holds the cached remote values as a flat list searched by key, with at most one entry added per
 * key. Writes and the expiry sweep both end in the same delayed save, so neither touches storage
 * directly.
 */
#include "services/remote_config/VorlaRemoteConfigCache.h"

#include "framework/build/ProjectSettings.h"

#include <algorithm>

namespace topsix {
namespace {

platform::Ticks Now() {
    return App().Host().LocalNow();
}

} // namespace

bool VorlaRemoteConfigCache::TryGetCache(const std::string& key, std::string& value) const {
    const auto found = std::ranges::find(remoteConfigDatas, key, &RemoteConfigData::key);
    if (found == remoteConfigDatas.end())
        return false;
    value = found->value;
    return true;
}

void VorlaRemoteConfigCache::SetCache(const std::string& key, const std::string& value) {
    auto found = std::ranges::find(remoteConfigDatas, key, &RemoteConfigData::key);
    if (found == remoteConfigDatas.end()) {
        remoteConfigDatas.push_back({key, {}, -1});
        // The push may have moved the vector's storage, so the iterator is taken anew.
        found = std::prev(remoteConfigDatas.end());
    }
    found->SetValue(value, Now());
    SaveDelayed(saveDelay);
}

void VorlaRemoteConfigCache::ClearExpiredData() {
    const Handle<ProjectSettings> settings = ProjectSettings::Instance();
    const double limitDays = settings ? settings->vorlaRemoteConfigs.cacheExpireAfter : 30;
    const platform::Ticks now = Now();
    // Runs backwards, so an erase shifts only entries already checked. The test before the
    // decrement also copes with an empty list, as the index is unsigned.
    for (auto entry = remoteConfigDatas.size(); entry-- > 0;) {
        const RemoteConfigData& data = remoteConfigDatas[entry];
        const double days = static_cast<double>(data.CacheSince(now)) / platform::ticksPerDay;
        // With a limit of 30, an entry aged exactly 30 days stays and one aged 30.5 goes. A
        // negative time goes whatever the limit.
        if (data.cacheAt < 0 || days > limitDays)
            remoteConfigDatas.erase(remoteConfigDatas.begin() + static_cast<std::ptrdiff_t>(entry));
    }
    SaveDelayed(saveDelay);
}

void VorlaRemoteConfigCache::SaveDelayed(float delay) {
    // Restarts the wait: with a delay of 1, writes at 0, 0.4 and 0.8 seconds give one save at 1.8.
    saveTween.Kill();
    saveTween = Tween::DelayedCall(this, delay, [this] { Save(); });
}

} // namespace topsix
