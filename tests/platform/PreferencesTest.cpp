/*
 * Checks that preferences keep value and type across restarts, are saved on a pause, and survive
 * damaged files and failed saves. Where the file itself matters, a second Preferences is read from
 * the same folder, past the one in memory.
 */
#include "engine/core/RunPreferences.h"
#include "support/EngineTest.h"

namespace topsix {
namespace {

using platform::Preferences;
using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossRuns) {
    RunPreferences().SetInt("count", -3);
    RunPreferences().SetString("name", "7 \"서울\"");
    RunPreferences().SetInt("gone", 1);
    Restart();
    RunPreferences().Delete("gone");
    // The second restart shows that the deletion was saved too.
    Restart();

    EXPECT_EQ(RunPreferences().GetInt("count"), -3);
    EXPECT_EQ(RunPreferences().GetString("name"), "7 \"서울\"");
    // A value of the other type gives the fallback and is not converted.
    EXPECT_EQ(RunPreferences().GetInt("name", 5), 5);
    EXPECT_EQ(RunPreferences().GetString("count", "none"), "none");
    EXPECT_FALSE(RunPreferences().Has("gone"));
}

TEST_F(PreferencesTest, APauseSavesThem) {
    RunPreferences().SetInt("zero", 0);
    host.events.push_back(platform::LifeEvent::Pause);
    Frames();
    EXPECT_TRUE(Preferences(host.DataFiles()).Has("zero"));
}

TEST_F(PreferencesTest, ADamagedFileCountsAsEmpty) {
    // One bad entry discards the whole file: "a" is valid beside the null, yet must be absent. The
    // last number does not fit 32 bits.
    for (const char* content : {"", R"({"a": 1,)", "[1]", R"({"a": 1, "b": null})", R"({"a": 99999999999})"}) {
        host.DataFiles().Replace(Preferences::fileName, content);
        EXPECT_FALSE(Preferences(host.DataFiles()).Has("a")) << content;
    }
    EXPECT_TRUE(WasLogged("counts as empty"));
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndTriedAgain) {
    RunPreferences().SetInt("count", 2);
    host.DataFiles().beforeStep = [](auto, auto) { throw platform::FileError("disk full"); };
    EXPECT_FALSE(RunPreferences().Save());
    EXPECT_EQ(TakeErrors().size(), 1u);

    host.DataFiles().beforeStep = nullptr;
    EXPECT_TRUE(RunPreferences().Save());
    // The value outlived the failed save in memory, so the second attempt could write it.
    EXPECT_EQ(Preferences(host.DataFiles()).GetInt("count"), 2);
}

} // namespace
} // namespace topsix
