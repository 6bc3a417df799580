/*
 * Turns the build settings into values a build can use: passwords, the output folder, file names,
 * and raised version and build numbers. BuildName fills a template for one platform by replacing
 * bracketed tokens in turn. The increments compute both platforms' values before they replace the
 * pair, and bring a unified pair to the higher of the two.
 */
#include "framework/build/settings/ProjectSettingsVorlaBuild.h"

#include "engine/assets/Checker.h"
#include "engine/core/Application.h"
#include "framework/core/version/VersionNumber.h"
#include "platform/Environment.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace topsix {
namespace {

/// One to three numbers. The padding lets a lone number through and keeps a fourth one out.
std::optional<VersionNumber> ParseVersion(const std::string& text) {
    return VersionNumber::Parse(text + ".0");
}

// `part` counts from 0 at the major number, and the numbers after it go back to 0: "1.4.2" raised
// at part 1 gives 1.5.0. With `increment` false the text is still parsed, so bad text throws
// either way.
VersionNumber Incremented(const std::string& text, std::size_t part, bool increment) {
    std::optional<VersionNumber> version = ParseVersion(text);
    if (!version)
        throw std::invalid_argument(fmt::format("\"{}\" is no version", text));
    if (increment) {
        ++version->parts.at(part);
        std::fill(version->parts.begin() + part + 1, version->parts.end(), 0);
    }
    return *version;
}

std::string TextOf(const VersionNumber& version) {
    return fmt::format("{}.{}.{}", version.parts[0], version.parts[1], version.parts[2]);
}

void ReplaceAll(std::string& text, std::string_view token, std::string_view value) {
    // The search goes on behind the inserted value, so a value that holds its own token cannot
    // loop forever.
    for (std::size_t at = text.find(token); at != text.npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

} // namespace

std::string ProjectSettingsVorlaBuild::KeystorePass() const {
    return platform::EnvironmentValue("TOPSIX_KEYSTORE_PASS").value_or(keystorePass);
}

std::string ProjectSettingsVorlaBuild::KeystoreAliasPass() const {
    return platform::EnvironmentValue("TOPSIX_KEYSTORE_ALIAS_PASS").value_or(keystoreAliasPass);
}

std::string ProjectSettingsVorlaBuild::BuildPath() {
    return (std::filesystem::path(App().Host().AssetFiles().Folder()) / ".." / buildSubPath).lexically_normal();
}

std::string ProjectSettingsVorlaBuild::BuildTypeMin(BuildTypes buildType) {
    switch (buildType) {
    case BuildTypes::Development: return "Dev";
    case BuildTypes::Release: return "Prod";
    case BuildTypes::NoAds: return "NoAds";
    }
    return "None";
}

std::string ProjectSettingsVorlaBuild::BuildName(BuildTargets target) const {
    const auto of = [&](const auto& value) {
        return target == BuildTargets::Android ? value.ValueAndroid() : value.ValueIos();
    };
    std::string name = of(buildName);
    // With the default settings the Android name becomes com.example.game_1.0.0_Dev. Order matters
    // when a value itself holds a token: [VERSION] inside a product name is still expanded, as
    // that step comes later. The closing bracket keeps [BUILDTYPE] from matching [BUILDTYPEMIN].
    ReplaceAll(name, "[COMPANYNAME]", of(companyName));
    ReplaceAll(name, "[PRODUCTNAME]", of(productName));
    ReplaceAll(name, "[BUNDLEID]", of(bundleId));
    ReplaceAll(name, "[VERSION]", of(version));
    ReplaceAll(name, "[BUILDNUMBER]", std::to_string(of(buildNumber)));
    ReplaceAll(name, "[BUILDTYPE]", boost::describe::enum_to_string(buildType, "None"));
    ReplaceAll(name, "[BUILDTYPEMIN]", BuildTypeMin(buildType));
    return name;
}

void ProjectSettingsVorlaBuild::IncrementVersionNumber(IncrementVersionNumberTypes incrementVersionNumberType) {
    // The cast relies on Major, Minor and Patch being declared in the order of the version's
    // parts.
    const auto part = static_cast<std::size_t>(incrementVersionNumberType);
    VersionNumber android = Incremented(version.ValueAndroid(), part, incrementAndroid);
    VersionNumber ios = Incremented(version.ValueIos(), part, incrementIos);
    // If only Android is raised, say to 1.5.0 against 1.4.2 for iOS, the higher version goes to
    // both.
    if (version.Unified())
        android = ios = std::max(android, ios);
    version = {version.Unified(), TextOf(android), TextOf(ios)};
}

void ProjectSettingsVorlaBuild::IncrementBuildNumber() {
    int android = buildNumber.ValueAndroid() + (incrementAndroid ? 1 : 0);
    int ios = buildNumber.ValueIos() + (incrementIos ? 1 : 0);
    if (buildNumber.Unified())
        android = ios = std::max(android, ios);
    buildNumber = {buildNumber.Unified(), android, ios};
}

void ProjectSettingsVorlaBuild::Check(const Checker& check) const {
    // The record of installed versions must be able to read it too.
    for (const std::string& text : {version.ValueAndroid(), version.ValueIos()})
        check.That(ParseVersion(text) && VersionNumber::Parse(text), version, "a version such as 1.4.2");
    check.That(buildNumber.ValueAndroid() > 0 && buildNumber.ValueIos() > 0, buildNumber, "a number above 0");
}

} // namespace topsix
