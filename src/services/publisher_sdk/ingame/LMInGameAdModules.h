#pragma once

#include "engine/core/Routine.h"
#include "services/publisher_sdk/LMModuleSettings.h"
#include "services/publisher_sdk/ingame/LMIGAdAbstract.h"

namespace topsix {

class Camera;

/// The keys of the first in-game advertisement SDK. They are authored, and empty here.
class LMAnzuSettings : public LMModuleSettingsAbstract<LMAnzuSettings> {
public:
    static constexpr const char* resourcePath = "Lumaro/LMAnzuSettings";

    std::string androidAppKey, androidAppIdentifier, iOSAppKey, iOSAppIdentifier;
    bool debugLogs = false;

    REFLECT(LMAnzuSettings, LMModuleSettings,
            FIELDS(androidAppKey, androidAppIdentifier, iOSAppKey, iOSAppIdentifier, debugLogs))
};

class LMAdvertySettings : public LMModuleSettingsAbstract<LMAdvertySettings> {
public:
    static constexpr const char* resourcePath = "Lumaro/LMAdvertySettings";

    std::string androidApiKey, iOSApiKey;

    REFLECT(LMAdvertySettings, LMModuleSettings, FIELDS(androidApiKey, iOSApiKey))
};

/// The module of the first in-game advertisement SDK. It reports success as soon as its SDK runs, and failure once
/// the SDK has not run for `timeoutSeconds`.
class LMAnzu : public LMIGAdAbstract<LMAnzu> {
public:
    static constexpr float pollSeconds = 0.2f, timeoutSeconds = 10;

    LMAnzu() : LMIGAdAbstract("Anzu", "LMAnzu") {}

    void InitializeModule() override;

protected:
    void OnDestroy() override;

private:
    Routine waiting;

    REFLECT(LMAnzu, Singleton)
};

/// The module of the second in-game advertisement SDK; it restricts the player's data unless consent is full.
class LMAdverty : public LMIGAdAbstract<LMAdverty> {
public:
    LMAdverty() : LMIGAdAbstract("Adverty", "LMAdverty") {}

    void InitializeModule() override;

protected:
    void OnDestroy() override;

    REFLECT(LMAdverty, Singleton)
};

/// The module of the third, which also plays audio advertisements: both start it through `StartGadsme`.
class LMGadsme : public LMIGAdAbstract<LMGadsme> {
public:
    LMGadsme() : LMIGAdAbstract("Gadsme", "LMGadsme") {}

    void InitializeModule() override;
    /// Hands the SDK the camera of a new phase of the game.
    void OnGamePhaseChange(Camera* camera);

protected:
    void OnDestroy() override;

    REFLECT(LMGadsme, Singleton)
};

/// Starts the third SDK once, with the current camera and the player's consent; `done` hears whether it runs, at
/// once when it has already started.
void StartGadsme(Callback<bool> done);

/// Starts the three modules once a run.
namespace LMInGameAds {
void Start();
}

} // namespace topsix
