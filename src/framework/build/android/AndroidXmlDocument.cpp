/*
 * Parses a file into a pugixml tree on construction and writes the whole tree out on saving. In
 * between, the prefix that the root binds to the Android namespace links the methods: lookups and
 * new attributes both build their names from it through `AndroidName`.
 */
#include "framework/build/android/AndroidXmlDocument.h"

#include "platform/Files.h"

#include <fmt/core.h>

#include <filesystem>
#include <sstream>

namespace topsix {
namespace {

// By default pugixml drops the declaration and the comments on parsing, and a save would then lose
// them.
constexpr unsigned parseOptions = pugi::parse_default | pugi::parse_declaration | pugi::parse_comments;
constexpr std::string_view declarationPrefix = "xmlns:";
constexpr const char* defaultPrefix = "android";

/// The folder's files and the file's name within it, for the one layer that reaches the disk.
std::pair<platform::Files, std::string> Place(const std::string& path) {
    // `a/b.xml` gives the folder `a` and the name `b.xml`; a bare `b.xml` has no folder and is
    // looked for in the current one.
    const std::filesystem::path full(path);
    const std::filesystem::path folder = full.parent_path();
    return {platform::Files(folder.empty() ? "." : folder.string()), full.filename().string()};
}

} // namespace

AndroidXmlDocument::AndroidXmlDocument(std::string path) : path(std::move(path)) {
    // The parameter of the same name has been moved from, so the body must read the member.
    const auto [files, name] = Place(this->path);
    const std::optional<std::string> text = files.Read(name);
    if (!text)
        throw platform::FileError(fmt::format("{}: there is no such file", this->path));
    const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size(), parseOptions);
    if (!parsed)
        throw std::runtime_error(
            fmt::format("{}: no XML at byte {}: {}", this->path, parsed.offset, parsed.description()));
    // Only declarations on the root count, and if several bind the namespace, the last one wins.
    for (const pugi::xml_attribute attribute : Root().attributes()) {
        const std::string_view attributeName = attribute.name();
        if (attributeName.starts_with(declarationPrefix) && std::string_view(attribute.value()) == androidXmlNamespace)
            androidPrefix = attributeName.substr(declarationPrefix.size());
    }
}

void AndroidXmlDocument::SaveAs(const std::string& otherPath) const {
    std::ostringstream text;
    // The flag only stops pugixml from adding a declaration of its own. One that was parsed is a
    // node of the tree and is still written.
    document.save(text, "    ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    const auto [files, name] = Place(otherPath);
    files.Replace(name, text.str());
}

std::string AndroidXmlDocument::AndroidName(std::string_view key) const {
    return fmt::format("{}:{}", androidPrefix.empty() ? defaultPrefix : androidPrefix, key);
}

pugi::xml_attribute AndroidXmlDocument::CreateAndroidAttribute(pugi::xml_node element, std::string_view key,
                                                               std::string_view value) {
    // Comes before the attribute is added, so that its prefix is declared. With the prefix set,
    // later calls skip this and the root gets one declaration.
    if (androidPrefix.empty()) {
        androidPrefix = defaultPrefix;
        Root().append_attribute(fmt::format("{}{}", declarationPrefix, androidPrefix).c_str()) = androidXmlNamespace;
    }
    pugi::xml_attribute attribute = element.append_attribute(AndroidName(key).c_str());
    attribute.set_value(std::string(value).c_str());
    return attribute;
}

pugi::xml_node AndroidXmlDocument::ChildNamed(pugi::xml_node parent, const char* element, std::string_view name) const {
    const std::string nameAttribute = AndroidName("name");
    // A child without the attribute reads as an empty text, so it can match only an empty name.
    for (const pugi::xml_node child : parent.children(element))
        if (child.attribute(nameAttribute.c_str()).value() == name)
            return child;
    return {};
}

} // namespace topsix
