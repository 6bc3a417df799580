/*
 * Builds the records that describe outside SDKs and keeps their state in step with the project.
 * The base constructor stores the presence test; the refresh runs it to set `integrated`, which
 * NeedToBeIntegrate and NeedToBeRemove compare with a fresh test. Only the manual kind overrides
 * the add and remove steps, while both package kinds keep the empty ones, which drop the callback.
 */
#include "framework/build/sdk/SdkIntegration.h"

namespace topsix {

SdkIntegration::SdkIntegration(std::string name, std::string scriptingSymbol, int order, PresenceTest updateIntegration)
    : name(std::move(name)), order(order), scriptingSymbol(std::move(scriptingSymbol)),
      checkIntegration(std::move(updateIntegration)) {}

void SdkIntegration::OnInspectorInitIntegrated() {
    if (!reloadingEnabled)
        return;
    // The test is skipped for an SDK that is not managed, so that one reads as not integrated even
    // if it is present. For a managed one the test must be set, as calling an empty std::function
    // throws.
    integrated = vorlaSdkIntegration && checkIntegration();
    integrateSuffix = integrated ? "(Integrated)" : "";
}

SdkIntegrationManual::SdkIntegrationManual(std::string name, std::string scriptingSymbol,
                                           PresenceTest updateIntegration)
    : SdkIntegration(std::move(name), std::move(scriptingSymbol), -1, std::move(updateIntegration)) {}

// The callback runs before this returns, and it may be empty.
void SdkIntegrationManual::IntegrateSdk(const std::function<void()>& callback) {
    if (callback)
        callback();
}

void SdkIntegrationManual::RemoveSdk(const std::function<void()>& callback) {
    if (callback)
        callback();
}

SdkIntegrationPackageOriginal::SdkIntegrationPackageOriginal(std::string name, std::string scriptingSymbol, int order,
                                                             std::string packagePath,
                                                             std::vector<std::string> deletePaths,
                                                             PresenceTest updateIntegration)
    : SdkIntegration(std::move(name), std::move(scriptingSymbol), order, std::move(updateIntegration)),
      packagePath(std::move(packagePath)), deletePaths(std::move(deletePaths)) {}

SdkIntegrationUpm::SdkIntegrationUpm(std::string name, std::string scriptingSymbol, int order,
                                     std::string packageIdentifier, std::string packageName,
                                     PresenceTest updateIntegration)
    : SdkIntegration(std::move(name), std::move(scriptingSymbol), order, std::move(updateIntegration)),
      packageIdentifier(std::move(packageIdentifier)), packageName(std::move(packageName)) {}

} // namespace topsix
