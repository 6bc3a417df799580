/*
 * Waits for the SDK wrapper to be ready, then copies the SDK's values into the keys, now if they
 * have arrived and again on each update event.
 */
#include "services/remote_config/backends/BackendGameAnalytics.h"

#include "services/sdk/VorlaSdk.h"
#include "services/vendors/game_analytics/GameAnalyticsSdk.h"

namespace topsix {

void BackendGameAnalytics::FetchRemoteConfig() {
    VorlaSdk::Instance()->GameAnalytics().WhenInitialized(
        {this, [this] {
             GameAnalyticsSdk& sdk = GameAnalyticsSdk::Get();
             // Values that arrived before the subscription below would otherwise wait for the next
             // update.
             if (sdk.IsRemoteConfigsReady())
                 Apply();
             sdk.onRemoteConfigsUpdated.Add({this, &BackendGameAnalytics::Apply});
         }});
}

void BackendGameAnalytics::Apply() {
    const GameAnalyticsSdk& sdk = GameAnalyticsSdk::Get();
    // Each key passes its own default, as the fallback for a key the service has no value for.
    for (RemoteConfig<>* key : remoteConfigs)
        key->SetFromFetch(
            sdk.GetRemoteConfigsValueAsString(key->Key(), key->GetRemoteConfigDefinition()->defaultValue));
}

} // namespace topsix
