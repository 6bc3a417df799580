/*
 * Loads project settings from YAML and checks what the build, the SDK integrations and the app
 * version make of them. Most tests put a text in place of the settings asset, load the shared
 * instance and read values through it. The rest look at the shipped settings, at a single
 * integration object or at the lookup of compiled names.
 */
#include "framework/build/ProjectSettings.h"

#include "app/Singletons.h"
#include "framework/build/ScriptingSymbols.h"
#include "framework/build/sdk/SdkPresence.h"
#include "framework/core/version/AppVersion.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

class ProjectSettingsTest : public EngineTest {
protected:
    // The text has to be provided before LoadInstance, which reads it. The result refers to the
    // shared instance, not to a copy.
    static ProjectSettings& Load(const std::string& yaml) {
        Assets::Provide(ProjectSettings::filename, yaml);
        ProjectSettings::LoadInstance();
        return *ProjectSettings::Instance();
    }
};

TEST_F(ProjectSettingsTest, TheBuildSectionGivesTheGameItsVersion) {
    // The override must be in place before OnBeforeSceneLoad, where the version is taken from the
    // settings.
    Assets::Override(ProjectSettings::filename, "vorlaBuild.version", "3.14.1");
    OnBeforeSceneLoad();
    EXPECT_EQ(AppVersion::Instance()->GetAppVersionSave().GetAppVersion(), VersionNumber::Parse("3.14.1"));
}

TEST_F(ProjectSettingsTest, ShippedSettingsHoldNoSecretAndDefaultsThatFitTheirTypes) {
    const Node shipped = Assets::ReadExpanded(ProjectSettings::filename);
    EXPECT_FALSE(shipped.Find("vorlaSdk"));
    EXPECT_FALSE(shipped["vorlaBuild"].Find("keystorePass") || shipped["vorlaBuild"].Find("keystoreAliasPass"));

    ProjectSettings::LoadInstance();
    const auto& definitions = ProjectSettings::Instance()->vorlaRemoteConfigs.remoteConfigDefinitions;
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(definitions.empty());
    for (const RemoteConfigDefinition& each : definitions) {
        // The whole text must match: Bool takes True or False with a capital, other types take
        // digits alone, so -1 or 0.5 would fail.
        EXPECT_THAT(each.defaultValue,
                    testing::MatchesRegex(each.type == RemoteConfigTypes::Bool ? "True|False" : "[0-9]+"))
            << each.key;
    }
}

TEST_F(ProjectSettingsTest, AuthoredValuesGoOnTopOfTheDefaults) {
    ProjectSettings& settings = Load(R"(
vorlaNotification: {debugFireDelta: 7}
vorlaBuild:
  version: {unified: false, androidValue: 1.2.0, iosValue: 1.3.0}
  buildNumber: {unifiedValue: 4, androidValue: 5, iosValue: 6}
  localizedProductNames: [[fr, Top Six]]
vorlaSdk:
  max: {rewardedIdIos: apple, rewardedIdAndroid: robot}
  aps: [apple-app, "", "", "", robot-app, robot-banner]
  maxSdkIntegration: {integrated: true}
)");
    // Each call moves the delay on by debugFireDelta, here 7: first 60, then 67. The order of
    // these two lines matters.
    EXPECT_EQ(settings.vorlaNotification.DebugFireDelay(), 60);
    EXPECT_EQ(settings.vorlaNotification.DebugFireDelay(), 67);
    // The plain getters answer for Android in these tests, hence 1.2.0 here and the robot ids
    // below.
    EXPECT_EQ(settings.vorlaBuild.version.Value(), "1.2.0");
    EXPECT_EQ(settings.vorlaBuild.version.ValueIos(), "1.3.0");
    // The text does not set unified for the build number, so it stays unified and 4 wins over the
    // 5 and 6 given per platform.
    EXPECT_EQ(settings.vorlaBuild.buildNumber.ValueAndroid(), 4);
    EXPECT_EQ(settings.vorlaBuild.buildNumber.ValueIos(), 4);
    EXPECT_EQ(settings.vorlaBuild.localizedProductNames.ValueIos().at(0).LocaleCode, "fr");
    EXPECT_EQ(settings.vorlaSdk.max.RewardedId(), "robot");
    // aps is written as a list and filled by position: the fifth and sixth entries become the
    // Android app and banner ids.
    EXPECT_EQ(settings.vorlaSdk.aps.AppId(), "robot-app");
    EXPECT_EQ(settings.vorlaSdk.aps.BannerId(), "robot-banner");
    EXPECT_TRUE(settings.vorlaSdk.maxSdkIntegration.integrated);
    // The text names no symbol, so this one is the default, kept although the rest of its section
    // was overridden.
    EXPECT_EQ(settings.vorlaSdk.maxSdkIntegration.scriptingSymbol, "VorlaSdkMax");
}

TEST_F(ProjectSettingsTest, ABuildDefinesTheAutomaticSymbolsAndThoseSwitchedOn) {
    const std::vector<std::string> symbols = ScriptingSymbols(Load(R"(
vorlaAnalytics: {firebase: false}
vorlaBuild: {buildType: Release}
vorlaSdk:
  maxSdkIntegration: {integrated: true, vorlaSdkIntegration: true}
  adjustSdkIntegration: {integrated: true, vorlaSdkIntegration: true}
  firebaseCrashlyticsSdkIntegration: {integrated: true}
  tenjinSdkIntegration: {vorlaSdkIntegration: true}
)"));
    // Twelve automatic symbols come first, at 0 to 11, and four switched ones follow. An SDK needs
    // both of its flags: Crashlytics and Tenjin set one each and are left out. Adjust precedes Max
    // although the text lists them the other way round.
    ASSERT_EQ(symbols.size(), 16u);
    EXPECT_EQ(symbols.front(), "VorlaCore");
    EXPECT_EQ(symbols[11], "VorlaBuild");
    EXPECT_THAT(std::vector(symbols.begin() + 12, symbols.end()),
                testing::ElementsAre("VorlaAnalyticsBackendGameAnalytics", "VorlaBuildRelease", "VorlaSdkAdjust",
                                     "VorlaSdkMax"));
}

TEST_F(ProjectSettingsTest, RefusesAVersionThatCannotBeCompared) {
    // The settings want two or three numeric parts. Four are refused here, although
    // VersionNumber::Parse accepts them.
    for (const std::string version : {"2", "1.0.0.1", "1.0-beta"})
        EXPECT_THAT(DataErrorOf([&] { Load("vorlaBuild: {version: " + version + "}"); }),
                    testing::HasSubstr("a version such as"));
}

TEST_F(ProjectSettingsTest, KeystorePasswordsComeFromTheEnvironmentFirst) {
    const auto& build = Load("vorlaBuild: {keystorePass: store, keystoreAliasPass: alias}").vorlaBuild;
    // One variable is set and the other cleared, so the test sees both the environment winning and
    // the fallback to the settings, whatever the machine had defined.
    setenv("TOPSIX_KEYSTORE_PASS", "outside", 1);
    unsetenv("TOPSIX_KEYSTORE_ALIAS_PASS");
    EXPECT_EQ(build.KeystorePass(), "outside");
    EXPECT_EQ(build.KeystoreAliasPass(), "alias");
    // The environment belongs to the whole process, so a value left behind would reach later
    // tests.
    unsetenv("TOPSIX_KEYSTORE_PASS");
}

TEST_F(ProjectSettingsTest, AnIntegrationComparesWhatIsAskedWithWhatIsThere) {
    bool present = false;
    // The presence test captures the flag by reference, so changing present later changes its
    // answer.
    SdkIntegrationManual sdk("Maps", "Maps", [&] { return present; });
    sdk.integrated = true;
    EXPECT_FALSE(sdk.NeedToBeIntegrate());
    // Setting the field alone does not update the answer; this call makes the comparison.
    sdk.OnValueChangedIntegrated();
    EXPECT_TRUE(sdk.NeedToBeIntegrate());

    present = true;
    sdk.integrated = false;
    // With reloading off, the unchecked box stands against the present SDK, which then needs
    // removal. With reloading on, initialising adopts what is present, and neither step is needed.
    sdk.SetReloadingEnabled(false);
    sdk.OnInspectorInitIntegrated();
    EXPECT_TRUE(sdk.NeedToBeRemove());
    sdk.SetReloadingEnabled(true);
    sdk.OnInspectorInitIntegrated();
    EXPECT_EQ(sdk.integrateSuffix, "(Integrated)");
    EXPECT_FALSE(sdk.NeedToBeRemove() || sdk.NeedToBeIntegrate());
}

TEST_F(ProjectSettingsTest, PresenceTestsMatchWholeNames) {
    EXPECT_TRUE(SdkPresence::ClassExist("ProjectSettings"));
    EXPECT_TRUE(SdkPresence::NamespaceExist("Utils"));
    // Classes and namespaces are looked up apart: Utils is known as a namespace and not as a
    // class.
    EXPECT_FALSE(SdkPresence::ClassExist("Utils"));
    EXPECT_FALSE(SdkPresence::NamespaceExist("Util"));
    EXPECT_FALSE(SdkPresence::NamespaceExist("ProjectSettings"));
}

} // namespace
} // namespace topsix
