/*
 * Starts the SDK with the configured keys, or with empty ones when there are no settings, and
 * reports ready in the same call.
 */
#include "services/sdk/SdkGameAnalytics.h"

#include "framework/build/ProjectSettings.h"
#include "services/vendors/game_analytics/GameAnalyticsSdk.h"

namespace topsix {

void SdkGameAnalytics::Initialize() {
    Sdk::Initialize();
    if (IsInitialized())
        return;
    GameAnalyticsSdk& sdk = GameAnalyticsSdk::Get();
    sdk.SetEnabledInfoLog(false);
    if (const Handle<ProjectSettings> settings = ProjectSettings::Instance())
        sdk.Initialize(settings->vorlaSdk.gameAnalytics.gameKeyAndroid,
                       settings->vorlaSdk.gameAnalytics.secretKeyAndroid);
    else
        sdk.Initialize({}, {});
    // Waiting callbacks run inside this call, perhaps before remote configs have arrived, which is
    // why `BackendGameAnalytics` asks for those separately.
    Initialized();
}

} // namespace topsix
