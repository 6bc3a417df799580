/*
 * Simulates several runs of the app on the same stored data to see how installs, updates and plain
 * restarts are told apart, and checks the parsing and order of version numbers.
 */
#include "framework/core/version/AppVersion.h"

#include "engine/core/RunPreferences.h"
#include "support/EngineTest.h"

namespace topsix {
namespace {

class AppVersionTest : public EngineTest {
protected:
    /// What a run of that version knows, as "install last updatedFrom".
    std::string RunVersion(const std::string& version) {
        Restart();
        std::string known;
        // Subscribed before the instance is created, so the facts are noted when initialisation
        // reports them; quitting then ends the run.
        AppVersion::WhenInitialized().Subscribe(
            {this, [&] {
                 const AppVersion& app = *AppVersion::Instance();
                 known =
                     fmt::format("{} {} {}", app.GetAppVersionSave().installVersion, app.GetAppVersionSave().appVersion,
                                 app.HasBeenUpdated() ? "from " + app.HasBeenUpdatedFrom() : "same");
             }});
        AppVersion::CreateInstance(version);
        App().Quit();
        return known;
    }
};

TEST_F(AppVersionTest, TellsInstallsUpdatesAndPlainRunsApart) {
    // A first run counts as updated too, from an empty version.
    EXPECT_EQ(RunVersion("1.0"), "1.0 1.0 from ");
    EXPECT_EQ(RunVersion("1.1"), "1.0 1.1 from 1.0");
    // A run without a version change may read the data files; any other step fails the test.
    host.DataFiles().beforeStep = [](auto step, auto) { EXPECT_EQ(step, platform::Files::Step::Read); };
    EXPECT_EQ(RunVersion("1.1"), "1.0 1.1 same");
}

TEST_F(AppVersionTest, TakesOverTheOldPreferenceOnce) {
    // The old preference serves as install version. By the second run the new save exists, and no
    // update is reported again.
    RunPreferences().SetString("AppVersion", "1.0");
    RunPreferences().Save();
    EXPECT_EQ(RunVersion("1.1"), "1.0 1.1 from 1.0");
    EXPECT_EQ(RunVersion("1.1"), "1.0 1.1 same");
}

TEST(VersionNumberTest, ComparesByNumberAndRefusesOtherTexts) {
    // Parts compare as numbers, so 10 is above 9.
    EXPECT_LT(VersionNumber::Parse("1.9.0.7").value(), VersionNumber::Parse("1.10").value());
    for (const char* text : {"", "1", "1.", "1..2", "1.2b", "1.-2", "1.2.3.4.5"})
        EXPECT_FALSE(VersionNumber::Parse(text)) << text;
}

} // namespace
} // namespace topsix
