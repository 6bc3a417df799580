#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace topsix {

/// An XML file of an exported Android project. Attributes of the Android namespace are found by that namespace,
/// whatever prefix the file binds to it; new ones take that prefix, or "android" with its declaration on the root.
///
/// Reading and writing go through `platform::Files`, so a failed write leaves the old file whole and throws
/// `platform::FileError`. Comments and the XML declaration are kept.
class AndroidXmlDocument {
public:
    static constexpr const char* androidXmlNamespace = "http://schemas.android.com/apk/res/android";

    /// Throws `platform::FileError` when the file cannot be read, `std::runtime_error` when it is no XML.
    explicit AndroidXmlDocument(std::string path);
    virtual ~AndroidXmlDocument() = default;

    const std::string& Path() const { return path; }
    const pugi::xml_document& Document() const { return document; }

    /// In UTF-8, to the file it was read from or to another.
    void Save() const { SaveAs(path); }
    void SaveAs(const std::string& otherPath) const;

    /// The qualified name of an attribute of the Android namespace.
    std::string AndroidName(std::string_view key) const;
    /// Appends it to the element.
    pugi::xml_attribute CreateAndroidAttribute(pugi::xml_node element, std::string_view key, std::string_view value);

protected:
    pugi::xml_node Root() const { return document.document_element(); }
    /// The first child element of that name whose Android attribute `name` has that value; empty when none.
    pugi::xml_node ChildNamed(pugi::xml_node parent, const char* element, std::string_view name) const;

    std::string path;
    pugi::xml_document document;

private:
    /// Empty until the file declares the namespace, or an attribute of it is created.
    std::string androidPrefix;
};

} // namespace topsix
