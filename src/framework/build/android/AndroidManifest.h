#pragma once

#include "framework/build/android/AndroidXmlDocument.h"

namespace topsix {

/// The manifest of an exported Android project, with the edits that a build makes to it. Each edit is made once:
/// what is there already is not added again. Nothing is written until `Save`.
class AndroidManifest : public AndroidXmlDocument {
public:
    /// Throws like `AndroidXmlDocument`, and `std::runtime_error` when the root is not `<manifest>`.
    explicit AndroidManifest(std::string path);

    /// Where a Gradle project below that folder keeps its manifest.
    static std::string GetManifestPath(std::string_view basePath);

    /// The first `<application>` below the root; empty when there is none, and then the edits inside it throw
    /// `std::runtime_error`.
    pugi::xml_node ApplicationElement() const { return Root().child("application"); }

    bool HasUsesPermission(std::string_view name) const;
    void AddUsesPermission(std::string_view name);
    bool HasActivity(std::string_view name) const;
    void AddActivity(std::string_view name);
    /// Empty when there is none.
    pugi::xml_node GetMetaData(std::string_view name) const;
    /// A meta-data that is there already gets the new value in place of its old one.
    void AddOrUpdateMetaData(std::string_view name, std::string_view value);
    /// An attribute of the application: added when missing, changed when different.
    void SetAttribute(std::string_view key, std::string_view value);

private:
    pugi::xml_node Application() const;
};

} // namespace topsix
