#pragma once

#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"

namespace topsix {

/// The publisher SDK's main module. It keeps the dates of the player's first and last connection, and starts the
/// other modules in their order: the remote values are fetched (or not), then the consent flow runs, and when it ends
/// the analytics modules and the attribution manager start. Nothing of the game waits for this.
class LMMain : public LMSingleton<LMMain>, public LMModuleTemplate {
public:
    static constexpr const char* dateFirstKey = "dateFirstCo";
    static constexpr const char* dateLastKey = "dateLastCo";

    LMMain() : LMModuleTemplate("SDK", "LumaroSDK") {}

    /// Once a run; later calls do nothing.
    void InitializeModules();

    /// Whether this installation had no readable date of a first connection at this start.
    bool IsFirstConnection() const { return isFirstConnection; }
    /// Whole 24-hour periods since each connection, as of this start.
    int DaysSinceFirstConnection() const { return daysSinceFirstConnection; }
    int DaysSinceLastConnection() const { return daysSinceLastConnection; }

    /// Reads and writes the connection dates. A date that can't be read counts as no date: a first connection.
    void ReadConnectionDates();

private:
    bool modulesInitialized = false;
    bool isFirstConnection = false;
    int daysSinceFirstConnection = 0;
    int daysSinceLastConnection = 0;

    REFLECT(LMMain, Singleton)
};

} // namespace topsix
