#pragma once

#include "engine/assets/Reflect.h"

#include <functional>
#include <string>
#include <vector>

namespace topsix {

/// How an outside SDK is added to the project or taken out of it. Build tools act on these records; a running game
/// changes no project.
class SdkIntegration {
public:
    /// Whether the SDK is in the project.
    using PresenceTest = std::function<bool()>;

    virtual ~SdkIntegration() = default;

    std::string name;
    int order;
    std::string scriptingSymbol;
    PresenceTest checkIntegration;
    std::string integrateSuffix;
    /// The state that is asked for.
    bool integrated = false;
    /// Whether the project wants this SDK managed at all.
    bool vorlaSdkIntegration = false;
    bool reloadingEnabled = true;

    /// Brings `integrated` and its suffix in line with the project, unless reloading is off.
    void OnInspectorInitIntegrated();
    void OnValueChangedIntegrated() { vorlaSdkIntegration = integrated; }
    bool NeedToBeIntegrate() const { return vorlaSdkIntegration && !checkIntegration() && integrated; }
    bool NeedToBeRemove() const { return vorlaSdkIntegration && checkIntegration() && !integrated; }
    void SetReloadingEnabled(bool enabled) { reloadingEnabled = enabled; }

    /// Each calls back once the work is done, which for a package is never within the game.
    virtual void IntegrateSdk(const std::function<void()>& /*callback*/) {}
    virtual void RemoveSdk(const std::function<void()>& /*callback*/) {}

protected:
    SdkIntegration(std::string name, std::string scriptingSymbol, int order, PresenceTest updateIntegration);

    REFLECT(SdkIntegration, void, FIELDS(integrated, vorlaSdkIntegration))
};

/// An SDK that is added and removed by hand, so that there is nothing to wait for.
class SdkIntegrationManual : public SdkIntegration {
public:
    SdkIntegrationManual(std::string name, std::string scriptingSymbol, PresenceTest updateIntegration);

    void IntegrateSdk(const std::function<void()>& callback) override;
    void RemoveSdk(const std::function<void()>& callback) override;
};

/// An SDK that comes as its maker's package file.
class SdkIntegrationPackageOriginal : public SdkIntegration {
public:
    SdkIntegrationPackageOriginal(std::string name, std::string scriptingSymbol, int order, std::string packagePath,
                                  std::vector<std::string> deletePaths, PresenceTest updateIntegration);

    std::string packagePath;
    /// The folders that go when the SDK is removed.
    std::vector<std::string> deletePaths;
};

/// An SDK that comes from a package manager.
class SdkIntegrationUpm : public SdkIntegration {
public:
    SdkIntegrationUpm(std::string name, std::string scriptingSymbol, int order, std::string packageIdentifier,
                      std::string packageName, PresenceTest updateIntegration);

    std::string packageIdentifier;
    std::string packageName;
};

} // namespace topsix
