/*
 * Runs a chain of asynchronous SDK calls in which each method starts one call and passes the next
 * method as its callback. The order of the steps lives only in those callbacks, and the keys
 * change in the last one.
 */
#include "services/remote_config/backends/BackendFirebase.h"

#include "framework/core/utils/LogHelper.h"
#include "services/sdk/VorlaSdk.h"
#include "services/vendors/firebase/FirebaseSdk.h"

namespace topsix {
namespace {

constexpr const char* logGroup = "VorlaRemoteConfig";

} // namespace

void BackendFirebase::FetchRemoteConfig() {
    VorlaSdk::Instance()->Firebase().WhenInitialized({this, &BackendFirebase::SetDefaults});
}

void BackendFirebase::SetDefaults() {
    std::map<std::string, std::string> defaults;
    // The definition can be read without a null check, as `VorlaRemoteConfig::Initialize` binds
    // each key before handing it to a backend.
    for (const RemoteConfig<>* key : remoteConfigs)
        defaults[key->Key()] = key->GetRemoteConfigDefinition()->defaultValue;
    FirebaseSdk::Get().SetDefaultsAsync(std::move(defaults), {this, &BackendFirebase::Fetch});
}

void BackendFirebase::Fetch() {
    LogHelper::Log(logGroup, "Firebase Initialized");
    FirebaseSdk::Get().FetchAsync(0, {this, &BackendFirebase::Activate});
}

void BackendFirebase::Activate() {
    LogHelper::Log(logGroup, "Firebase FetchAsync Done");
    // Fetched values stay invisible to readers until they are activated, so reading them before
    // this step would give the older ones.
    FirebaseSdk::Get().ActivateAsync({this, &BackendFirebase::Apply});
}

void BackendFirebase::Apply() {
    LogHelper::Log(logGroup, "Firebase ActivateAsync Done");
    const FirebaseSdk& sdk = FirebaseSdk::Get();
    for (RemoteConfig<>* key : remoteConfigs)
        key->SetFromFetch(sdk.GetValue(key->Key()));
}

} // namespace topsix
