/*
 * Edits the manifest's tree in memory, looking for a node by its Android name before creating one.
 * Queries go through `ApplicationElement` and simply find nothing when there is no application,
 * while edits inside it go through `Application`, which throws. New attributes are made by the
 * base class, which also sees to the namespace prefix.
 */
#include "framework/build/android/AndroidManifest.h"

#include "framework/build/android/GradleProjectSettings.h"
#include "platform/Log.h"

#include <fmt/core.h>

namespace topsix {

AndroidManifest::AndroidManifest(std::string path) : AndroidXmlDocument(std::move(path)) {
    if (std::string_view(Root().name()) != "manifest")
        throw std::runtime_error(fmt::format("{}: an Android manifest has <manifest> at its root", Path()));
}

std::string AndroidManifest::GetManifestPath(std::string_view basePath) {
    std::string path(basePath);
    // Changes its argument in place: `project` becomes `project/src/main` where the separator is a
    // slash.
    GradleProjectSettings::GetSourcePath(path);
    return GradleProjectSettings::Join(path, "AndroidManifest.xml");
}

bool AndroidManifest::HasUsesPermission(std::string_view name) const {
    return !ChildNamed(Root(), "uses-permission", name).empty();
}

void AndroidManifest::AddUsesPermission(std::string_view name) {
    if (!HasUsesPermission(name))
        CreateAndroidAttribute(Root().append_child("uses-permission"), "name", name);
}

bool AndroidManifest::HasActivity(std::string_view name) const {
    // In pugixml an empty node has no children, so a missing application just means no.
    return !ChildNamed(ApplicationElement(), "activity", name).empty();
}

void AndroidManifest::AddActivity(std::string_view name) {
    Log::Info("AddActivity {}", name);
    if (!HasActivity(name)) {
        Log::Write(Log::Level::Info, "Create node");
        CreateAndroidAttribute(Application().append_child("activity"), "name", name);
    }
    Log::Write(Log::Level::Info, "----");
}

pugi::xml_node AndroidManifest::GetMetaData(std::string_view name) const {
    return ChildNamed(ApplicationElement(), "meta-data", name);
}

void AndroidManifest::AddOrUpdateMetaData(std::string_view name, std::string_view value) {
    pugi::xml_node metaData = GetMetaData(name);
    if (metaData) {
        // A second attribute of the same name would make the file unreadable.
        metaData.remove_attribute("value");
        // Removing an attribute that is not there does nothing, so the plain and the prefixed
        // spelling can both be removed unasked.
        metaData.remove_attribute(AndroidName("value").c_str());
    } else {
        metaData = Application().append_child("meta-data");
        // Only a new node gets its name here; one that was found has it already.
        CreateAndroidAttribute(metaData, "name", name);
    }
    CreateAndroidAttribute(metaData, "value", value);
}

void AndroidManifest::SetAttribute(std::string_view key, std::string_view value) {
    const pugi::xml_node application = Application();
    pugi::xml_attribute attribute = application.attribute(AndroidName(key).c_str());
    // The comparison below is of text, not of pointers, because `value` is a string view.
    if (!attribute)
        CreateAndroidAttribute(application, key, value);
    else if (attribute.value() != value)
        attribute.set_value(std::string(value).c_str());
}

// Throws because pugixml quietly ignores additions to an empty node, and an edit would be lost
// unnoticed.
pugi::xml_node AndroidManifest::Application() const {
    const pugi::xml_node application = ApplicationElement();
    if (!application)
        throw std::runtime_error(fmt::format("{}: there is no <application> below <manifest>", Path()));
    return application;
}

} // namespace topsix
