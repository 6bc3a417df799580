#pragma once

#include <string>
#include <string_view>

namespace topsix {

/// Where a Gradle project keeps its sources, and how its manifest names the application's label and icons.
class GradleProjectSettings {
public:
    static constexpr const char* LabelName = "@string/app_name";
    static constexpr const char* IconLabelName = "@mipmap/app_icon";
    static constexpr const char* RoundIconLabelName = "@mipmap/app_icon_round";

    /// The first answer is kept, whatever folder a later call names.
    const std::string& GetManifestPath(std::string_view basePath);
    static std::string GetResFolderPath(std::string_view basePath);
    /// Appends the path of the main sources below a project's folder.
    static void GetSourcePath(std::string& path);

    /// The two, with the platform's separator between them.
    static std::string Join(std::string_view folder, std::string_view name);

private:
    std::string m_ManifestFilePath;
};

} // namespace topsix
