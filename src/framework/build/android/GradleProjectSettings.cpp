/*
 * Builds paths below a Gradle project's folder as plain text, without asking the disk whether they
 * exist.
 */
#include "framework/build/android/GradleProjectSettings.h"

#include "framework/build/android/AndroidManifest.h"

#include <filesystem>

namespace topsix {

const std::string& GradleProjectSettings::GetManifestPath(std::string_view basePath) {
    // An empty member means that no path has been worked out yet.
    if (m_ManifestFilePath.empty())
        m_ManifestFilePath = AndroidManifest::GetManifestPath(basePath);
    return m_ManifestFilePath;
}

std::string GradleProjectSettings::GetResFolderPath(std::string_view basePath) {
    std::string path(basePath);
    GetSourcePath(path);
    return Join(path, "res");
}

void GradleProjectSettings::GetSourcePath(std::string& path) {
    // `app` becomes `app/src/main` where the separator is a slash.
    path = Join(Join(path, "src"), "main");
}

std::string GradleProjectSettings::Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // Added in every case, so the folder should come without one at its end.
    path += std::filesystem::path::preferred_separator;
    path += name;
    return path;
}

} // namespace topsix
