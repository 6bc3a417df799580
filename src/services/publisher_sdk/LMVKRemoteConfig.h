#pragma once

#include "engine/assets/Checker.h"
#include "engine/core/Routine.h"
#include "platform/Http.h"
#include "services/publisher_sdk/LMModuleSettings.h"
#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"

namespace topsix {

/// Where the publisher's A/B-test service is, and how it is asked. The shipped file leaves the address and the
/// credential empty: then nothing is asked, and the module ends as without a network.
class LMVKRemoteConfigSettings : public LMModuleSettingsAbstract<LMVKRemoteConfigSettings> {
public:
    static constexpr const char* resourcePath = "Lumaro/LMVKRemoteConfigSettings";

    /// Up to the path, such as "https://host"; "/v1/abtests/<bundle id>" follows.
    std::string serviceAddress;
    /// The key of the signatures, which the publisher gives each game.
    std::string signingCredential;
    /// A test build asks as the device "1111-1111-1111-1111".
    bool testEnvironment = false;
    /// Seconds that the request may take, silence included.
    float timeout = 10;
    int maxAnswerBytes = 256 * 1024;

    void Check(const Checker& check) const {
        check.Positive(timeout);
        check.Positive(maxAnswerBytes);
    }

    REFLECT(LMVKRemoteConfigSettings, LMModuleSettings,
            FIELDS(serviceAddress, signingCredential, testEnvironment, timeout, maxAnswerBytes))
};

/// Fetches the publisher's configuration and A/B-test nodes for this game once a run, keeps them in the cache file
/// "remoteConfig.json" of the data folder, keeps the player in one A/B test while it runs and matures, and writes the
/// nodes' parameters over the SDK's remote values that have a default. It completes whether or not the fetch
/// succeeds; without an answer the cached nodes apply.
class LMVKRemoteConfig : public LMSingleton<LMVKRemoteConfig>, public LMModuleTemplate {
public:
    static constexpr const char* cacheFile = "remoteConfig.json";
    static constexpr const char* testDeviceId = "1111-1111-1111-1111";
    static constexpr const char* pathPrefix = "/v1/abtests/";
    /// How long a test without its own "maturationTime" keeps the player.
    static constexpr int defaultMaturationDays = 7;

    LMVKRemoteConfig() : LMModuleTemplate("VK RemoteConfig", "LMVarnockRemoteConfig") {}

    /// Once a run; later calls do nothing.
    void Initialize();
    /// Merges the nodes of an answer of the service into the cached ones, keeps or replaces the A/B test, applies the
    /// result and caches it. False, with nothing changed, when the body is no list of nodes.
    bool TakeAnswer(const std::string& body);

protected:
    bool LogsEnabled() const override { return LMVKRemoteConfigSettings::settings().logs; }

private:
    void OnAnswer(const platform::HttpResult& result);
    void Fail(const std::string& reason);

    bool initialized = false;
    platform::HttpRequest request;
    Routine waiting;

    REFLECT(LMVKRemoteConfig, Singleton)
};

} // namespace topsix
