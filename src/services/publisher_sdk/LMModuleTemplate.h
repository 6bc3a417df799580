#pragma once

#include "services/publisher_sdk/LMModuleCallbacks.h"

#include <string>
#include <string_view>

namespace topsix {

/// What every module of the publisher SDK has: a name, its on/off key in the SDK's remote values, its callbacks, and
/// one completion of its initialization in a run.
class LMModuleTemplate {
public:
    LMModuleTemplate(std::string moduleName, std::string remoteConfigKey)
        : moduleName(std::move(moduleName)), remoteConfigKey(std::move(remoteConfigKey)) {}
    virtual ~LMModuleTemplate() = default;

    const std::string& ModuleName() const { return moduleName; }
    const std::string& RemoteConfigKey() const { return remoteConfigKey; }

    LMModuleCallbacks callbacks;
    /// The set that the module reports through; a module with more callbacks gives its own.
    virtual LMModuleCallbacks& ModuleCallbacks() { return callbacks; }

    /// Notes the start and tells `Initialization`.
    void StartInitialization();
    /// Tells `OnInitialized` and sends the design event of the completion. A second call is logged and ignored.
    void InitializationComplete(bool success);
    bool IsInitializationComplete() const { return completed; }

    /// Without the spaces and tabs at either end.
    static std::string_view Trim(std::string_view text);

    /// Trace logs appear when the settings ask for them, or for the start and the end of the initialization.
    void Log(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

protected:
    /// Whether the module's settings ask for its logs.
    virtual bool LogsEnabled() const { return false; }

private:
    std::string Text(std::string_view message) const;

    std::string moduleName;
    std::string remoteConfigKey;
    double initializationStartAt = 0;
    bool completed = false;
};

} // namespace topsix
