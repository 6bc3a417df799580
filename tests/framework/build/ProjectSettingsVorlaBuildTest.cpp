/*
 * Checks how the build section turns its fields into build names and how it raises version and
 * build numbers. Values come either unified, one for both platforms, or as a pair with Android
 * first and iOS second. The increment switches act per platform on pairs, while a unified value
 * rises once if at least one switch is on.
 */
#include "framework/build/settings/ProjectSettingsVorlaBuild.h"

#include <gtest/gtest.h>

namespace topsix {
namespace {

using Increment = ProjectSettingsVorlaBuild::IncrementVersionNumberTypes;
using Texts = UnifiedAndroidIos<std::string>;

TEST(ProjectSettingsVorlaBuildTest, BuildNamesFillTheTemplateOfTheirPlatform) {
    ProjectSettingsVorlaBuild build;
    build.bundleId = Texts("com.tomkin.topsix");
    // With no template set, the default joins bundle id, version and the short form of the build
    // type.
    EXPECT_EQ(build.BuildNameAndroid(), "com.tomkin.topsix_1.0.0_Dev");

    // A placeholder is replaced wherever it occurs, so BUILDTYPE appears twice in the result. Each
    // platform uses its own template and values: iOS takes 1.3.0.
    build.buildName = {"[COMPANYNAME] [PRODUCTNAME] [BUILDNUMBER] [BUILDTYPE] [BUILDTYPE]", "[BUNDLEID]-[VERSION]"};
    build.productName = {"Top Six", "[VERSION]"};
    build.version = {"1.2.0", "1.3.0"};
    build.buildNumber = {7, 8};
    build.buildType = BuildTypes::NoAds;
    EXPECT_EQ(build.BuildNameAndroid(), "Tomkin Top Six 7 NoAds NoAds");
    EXPECT_EQ(build.BuildNameIos(), "com.tomkin.topsix-1.3.0");

    // A number without a named build type is written as None rather than failing.
    build.buildType = static_cast<BuildTypes>(7);
    EXPECT_EQ(build.BuildNameAndroid(), "Tomkin Top Six 7 None None");
    EXPECT_EQ(ProjectSettingsVorlaBuild::BuildTypeMin(BuildTypes::Development), "Dev");
    EXPECT_EQ(ProjectSettingsVorlaBuild::BuildTypeMin(BuildTypes::Release), "Prod");
}

TEST(ProjectSettingsVorlaBuildTest, IncrementsTheVersionOfEachSwitchedPlatform) {
    struct Case {
        Texts before;
        bool android, ios;
        Increment increment;
        Texts after;
    };
    // Raising a part resets those after it: 1.4.7 becomes 1.5.0 or 2.0.0. Missing parts count as
    // zero, so 2 becomes 2.1.0.
    const Case cases[] = {
        {Texts("1.4.7"), true, true, Increment::Minor, Texts("1.5.0")},
        {Texts("2"), true, true, Increment::Minor, Texts("2.1.0")},
        {Texts("1.4.7"), true, true, Increment::Major, Texts("2.0.0")},
        {Texts("1.2.0"), true, false, Increment::Patch, Texts("1.2.1")},
        {Texts("1.2.0"), false, false, Increment::Patch, Texts("1.2.0")},
        {{"1.2.0", "1.3.0"}, true, true, Increment::Patch, {"1.2.1", "1.3.1"}},
        {{"1.2.0", "1.3.0"}, false, true, Increment::Minor, {"1.2.0", "1.4.0"}},
    };
    for (const Case& each : cases) {
        ProjectSettingsVorlaBuild build;
        build.version = each.before;
        build.incrementAndroid = each.android;
        build.incrementIos = each.ios;
        build.IncrementVersionNumber(each.increment);
        // Also compares the unified state, so that raising a single shared version does not split
        // it into a pair.
        EXPECT_EQ(build.version.Unified(), each.after.Unified()) << each.before.ValueAndroid();
        EXPECT_EQ(build.version.ValueAndroid(), each.after.ValueAndroid()) << each.before.ValueAndroid();
        EXPECT_EQ(build.version.ValueIos(), each.after.ValueIos()) << each.before.ValueIos();
    }

    ProjectSettingsVorlaBuild build;
    build.version = {"1.2.0", "beta"};
    // The Android version could be raised, but the iOS one cannot be parsed. Android staying at
    // 1.2.0 shows that nothing is stored before both are computed.
    EXPECT_THROW(build.IncrementVersionNumber(Increment::Patch), std::invalid_argument);
    EXPECT_EQ(build.version.ValueAndroid(), "1.2.0");
}

TEST(ProjectSettingsVorlaBuildTest, IncrementsTheBuildNumberOfEachSwitchedPlatform) {
    ProjectSettingsVorlaBuild build;
    build.buildNumber = UnifiedAndroidIos<int>(4);
    // One number serves both platforms, so the Android switch alone raises it and iOS reads 5 as
    // well.
    build.incrementIos = false;
    build.IncrementBuildNumber();
    EXPECT_EQ(build.buildNumber.ValueIos(), 5);

    // Assigning a pair ends the unified state, and from here the numbers rise separately: 5 to 6
    // and 9 to 10.
    build.buildNumber = {5, 9};
    build.incrementIos = true;
    build.IncrementBuildNumber();
    EXPECT_FALSE(build.buildNumber.Unified());
    EXPECT_EQ(build.buildNumber.ValueAndroid(), 6);
    EXPECT_EQ(build.buildNumber.ValueIos(), 10);
}

} // namespace
} // namespace topsix
