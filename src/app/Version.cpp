/*
 * Reads the version from the project settings; outside a run it first makes a short-lived one on a
 * headless host.
 */
#include "app/Version.h"

#include "app/GameRun.h"
#include "framework/build/ProjectSettings.h"
#include "platform/HeadlessHost.h"
#include "platform/desktop/AssetFolder.h"

namespace topsix {

std::string Version() {
    return Assets::Load<ProjectSettings>(ProjectSettings::filename)->vorlaBuild.version.Value();
}

std::string InstalledVersion() {
    // Destroyed in reverse order: the run goes before its host, and the folder last.
    const platform::TemporaryFolder dataFolder;
    platform::HeadlessHost host(platform::FindAssetFolder(), dataFolder.Path());
    // Making the run lists the types. `Start` is not called, so no scene is loaded.
    const GameRun run(host);
    return Version();
}

} // namespace topsix
