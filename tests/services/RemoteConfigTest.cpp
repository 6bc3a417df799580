/*
 * Checks where the value of a remote key comes from: the shipped default, the cache of an earlier
 * run, a backend, a debug value or a drawn variant. A test changes definitions, the clock or the
 * value files first, then runs frames, in which the keys are bound, and reads them through Keys().
 * What must outlive a run goes through RestartWith, which lets the cache be saved before the next
 * run starts. WhenFetched and WhenReadCache tell a delivered value from a default that happens to
 * be equal. The tests of parsing and of the weighted draw need no run and call static functions
 * only.
 */
#include "services/remote_config/VorlaRemoteConfig.h"

#include "framework/build/ProjectSettings.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/remote_config/backends/BackendInApp.h"
#include "services/sdk/VorlaSdk.h"
#include "services/vendors/firebase/LocalFirebase.h"
#include "services/vendors/game_analytics/LocalGameAnalytics.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace topsix {

// The reflection below lets RemoteConfig treat this as an enumeration, whose values travel as
// numbers: Light is 0, Medium 1 and Dark 2.
enum class Shade { Light, Medium, Dark };
REFLECT_ENUM(Shade, Light, Medium, Dark)

namespace {

class RemoteConfigTest : public FrameworkTest {
protected:
    static const RemoteConfigList& Keys() { return VorlaRemoteConfig::Instance()->RemoteConfigs(); }

    // Gives the definition inside the project settings, not a copy, so a test can edit it in
    // place. An edit has to come before the first frames of a run, because the keys are bound to
    // their definitions there. An unknown key throws, so that a misspelt name cannot pass
    // unnoticed.
    static RemoteConfigDefinition& Definition(const std::string& key) {
        for (RemoteConfigDefinition& definition :
             ProjectSettings::Instance()->vorlaRemoteConfigs.remoteConfigDefinitions)
            if (definition.key == key)
                return definition;
        throw std::runtime_error("no definition of " + key);
    }

    /// The key for writing its value.
    static RemoteConfig<>& Writable(const std::string& key) {
        // Keys() hands out const keys. The registry holds the same objects as pointers to their
        // untyped base, through which SetFromFetch can be called with a text.
        for (RemoteConfig<>* found : RemoteConfig<>::RemoteConfigs())
            if (found->Key() == key)
                return *found;
        throw std::runtime_error("no key " + key);
    }

    /// The cache is saved a second after the last write; the next run reads it.
    void RestartWith(const std::function<void()>& prepare = {}) {
        Wait(VorlaRemoteConfigCache::saveDelay + 0.1f);
        Restart();
        // Runs after the restart but before any frame of the new run, so a changed clock or
        // definition is in place when the keys are bound.
        if (prepare)
            prepare();
    }
};

TEST_F(RemoteConfigTest, TheShippedDefaultsHoldUntilAFetchAndNoBackendAnswersMeanwhile) {
    EXPECT_EQ(Keys().SkipQuestionAt2().Value(), 3) << "before the keys are bound";
    Frames(30);
    const RemoteConfigList& keys = Keys();
    EXPECT_EQ(keys.InGameSave().Value(), 1);
    EXPECT_TRUE(keys.InGameSaveEnabled());
    EXPECT_EQ(keys.UnlockScenery().Value(), 0);
    EXPECT_TRUE(keys.SkipQuestion2().Value());
    EXPECT_TRUE(keys.SkipQuestionTuto2().Value());
    EXPECT_TRUE(keys.SkinOfferAtStart2().Value());
    EXPECT_TRUE(keys.FastSkipMenu2().Value());
    EXPECT_TRUE(keys.MonetizrEnabled().Value());
    EXPECT_EQ(keys.SkipQuestionAt2().Value(), 3);
    // The factor depends on fastSkipMenu2: 0.75 while that is true, as here, and 1 once it is
    // false.
    EXPECT_EQ(keys.FastMenuFactor(), 0.75f);
    // Every shipped key waits for the first analytics SDK, which starts only after consent.
    EXPECT_FALSE(keys.InGameSave().WhenFetched().IsDone());
    EXPECT_FALSE(keys.InGameSave().WhenReadCache().IsDone());
    // Stops the test on a wrong count, since front() and back() below must not be called on an
    // empty list. A key added to or removed from the list changes this number, and one added at
    // either end changes the names below too.
    ASSERT_EQ(RemoteConfig<>::RemoteConfigs().size(), 14u);
    EXPECT_EQ(RemoteConfig<>::RemoteConfigs().front()->Key(), "skinReworked");
    EXPECT_EQ(RemoteConfig<>::RemoteConfigs().back()->Key(), "monetizrPopupEvery");
}

TEST_F(RemoteConfigTest, TheFirstAnalyticsSdkDeliversTheFileValuesWhichTheNextRunReadsFromTheCache) {
    // The file has to hold its values before the service starts to read it. They are a plain
    // number and a boolean here, not quoted texts.
    host.DataFiles().Replace(LocalFirebase::remoteValuesFile, R"({"skipQuestionAt2": 5, "fastSkipMenu2": false})");
    Frames();
    VorlaSdk::Instance()->Firebase().Initialize();
    LMFirebase::Instance()->StartInitialization();
    LMFirebase::Instance()->InitializationComplete(false);
    Frames(2);
    // Ends the pending read of the values file, so the test does not depend on its timing. The
    // frames after it let the values reach the keys.
    PerRun<LocalFirebase>().FinishReading();
    Frames(3);
    EXPECT_EQ(Keys().SkipQuestionAt2().Value(), 5);
    EXPECT_FALSE(Keys().FastSkipMenu2().Value());
    EXPECT_EQ(Keys().FastMenuFactor(), 1);
    // A key that the service does not know takes the default that it was given.
    EXPECT_EQ(Keys().InGameSave().Value(), 1);
    EXPECT_TRUE(Keys().InGameSave().WhenFetched().IsDone());

    // No SDK is started in the new run, so the 5 can only come from the cache. That is why
    // WhenReadCache is done and WhenFetched is not.
    RestartWith();
    Frames();
    EXPECT_EQ(Keys().SkipQuestionAt2().Value(), 5);
    EXPECT_TRUE(Keys().SkipQuestionAt2().WhenReadCache().IsDone());
    EXPECT_FALSE(Keys().SkipQuestionAt2().WhenFetched().IsDone());
}

TEST_F(RemoteConfigTest, AnEntryOlderThanTheLimitIsDroppedBeforeTheKeysAreBound) {
    Frames();
    // Writes the text straight into the cache, as if an earlier fetch had left it there. The 7
    // differs from the default 3, so the two sources cannot be confused.
    VorlaRemoteConfig::Instance()->GetVorlaRemoteConfigCache()->SetCache("skipQuestionAt2", "7");
    // Moves the clock only after the entry was saved, which makes it 31 days old when the new run
    // looks at it.
    RestartWith([&] { host.utcNow += 31 * platform::ticksPerDay; });
    Frames();
    EXPECT_EQ(Keys().SkipQuestionAt2().Value(), 3);
    EXPECT_FALSE(Keys().SkipQuestionAt2().WhenReadCache().IsDone());
}

TEST_F(RemoteConfigTest, ADisabledKeyTakesItsDefaultAtOnceAndIgnoresTheCache) {
    Frames();
    VorlaRemoteConfig::Instance()->GetVorlaRemoteConfigCache()->SetCache("skipQuestionAt2", "7");
    // The 7 is in the saved cache, yet the disabled key ends at 3. It also counts as fetched
    // without any SDK, so work waiting on WhenFetched is not held up.
    RestartWith([] { Definition("skipQuestionAt2").enabled = false; });
    Frames();
    const RemoteConfig<int>& key = Keys().SkipQuestionAt2();
    EXPECT_EQ(key.Value(), 3);
    EXPECT_TRUE(key.WhenFetched().IsDone());
    EXPECT_FALSE(key.WhenReadCache().IsDone());
}

TEST_F(RemoteConfigTest, ADebugValueComesAfterItsDelayInPlaceOfTheBackend) {
    Frames();
    VorlaRemoteConfig::Instance()->GetVorlaRemoteConfigCache()->SetCache("skipQuestionAt2", "7");
    // With a delay of 2 seconds the cached 7 holds first. It is still there after 1.5 seconds, and
    // after 2.5 seconds the debug value 9 has replaced it.
    RestartWith([] {
        ProjectSettings::Instance()->vorlaRemoteConfigs.debugReleaseBuild = true;
        ProjectSettings::Instance()->vorlaRemoteConfigs.debugDelay = 2;
        Definition("skipQuestionAt2").debugEnabled = true;
        Definition("skipQuestionAt2").debugValue = "9";
    });
    Frames();
    auto& key = Keys().SkipQuestionAt2();
    EXPECT_EQ(key.Value(), 7);
    EXPECT_TRUE(key.WhenReadCache().IsDone());
    Wait(1.5f);
    EXPECT_EQ(key.Value(), 7);
    Wait(1);
    EXPECT_EQ(key.Value(), 9);
    EXPECT_TRUE(key.WhenFetched().IsDone());
}

TEST_F(RemoteConfigTest, AValueFetchedTwiceFiresOnceAndReadsAsTheSecond) {
    Frames();
    RemoteConfig<>& key = Writable("skipQuestionAt2");
    int fired = 0;
    // Subscribed before the first value arrives. The event fires for the 4 and not again for the
    // 6, although the value itself does change.
    key.WhenFetched().Subscribe({this, [&] { ++fired; }});
    key.SetFromFetch("4");
    key.SetFromFetch("6");
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Keys().SkipQuestionAt2().Value(), 6);
}

TEST_F(RemoteConfigTest, ATextThatDoesNotConvertReadsAsTheDefaultAndIsLoggedOnce) {
    Frames();
    const RemoteConfig<int>& count = Keys().SkipQuestionAt2();
    const RemoteConfig<bool>& flag = Keys().SkipQuestion2();
    // One text written to one of the two keys; converts tells whether the text is valid for the
    // type of that key.
    struct Case {
        RemoteConfig<>& key;
        std::string text;
        bool converts;
    };
    RemoteConfig<>& writableCount = Writable("skipQuestionAt2");
    RemoteConfig<>& writableFlag = Writable("skipQuestion2");
    for (const Case& test :
         {Case{writableCount, " -12 ", true}, Case{writableCount, "4.5", false}, Case{writableCount, "", false},
          Case{writableFlag, "fALSE", true}, Case{writableFlag, "0", false}, Case{writableFlag, "yes", false}}) {
        test.key.SetFromFetch(test.text);
        // Comparing addresses tells which key this case has written. For " -12 " on the count, -12
        // is expected; for "4.5" the default 3. When the flag was written, the count must still
        // read 3.
        EXPECT_EQ(count.Value(), &test.key == &count && test.converts ? -12 : 3) << test.text;
        // The default of the flag is true, so only a converted "fALSE" turns it false. "0" and
        // "yes" are not accepted as booleans and leave it true.
        EXPECT_EQ(flag.Value(), !(&test.key == &flag && test.converts)) << test.text;
        // Reads both keys once more before the log is checked, so that a repeated read of a bad
        // text is part of the case.
        count.Value();
        flag.Value();
        EXPECT_EQ(WasLogged("\"" + test.text + "\", which is no"), !test.converts) << test.text;
        // Puts back valid texts equal to the defaults, 3 and true, so the next case does not see
        // what this one wrote.
        writableCount.SetFromFetch("3");
        writableFlag.SetFromFetch("True");
    }
}

// Parse allows spaces around a number and an exponent: " -2.5e1 " gives -25. A decimal comma is
// refused. 0.1f is written as "0.1", without the digits of its rounding error. An enumeration is
// its number, and 3 is refused because Shade ends at 2.
TEST(RemoteConfigValueTest, FloatsAndEnumerationsHaveOneSpellingEverywhere) {
    EXPECT_EQ(RemoteConfig<float>::Parse("0.75"), 0.75f);
    EXPECT_EQ(RemoteConfig<float>::Parse(" -2.5e1 "), -25.f);
    EXPECT_EQ(RemoteConfig<float>::Parse("0,75"), std::nullopt);
    EXPECT_EQ(RemoteConfig<float>::ValueToStringValue(0.1f), "0.1");
    EXPECT_EQ(RemoteConfig<Shade>::Parse("2"), Shade::Dark);
    EXPECT_EQ(RemoteConfig<Shade>::Parse("3"), std::nullopt);
    EXPECT_EQ(RemoteConfig<Shade>::ValueToStringValue(Shade::Medium), "1");
    EXPECT_EQ(ToRemoteConfigType<Shade>(), RemoteConfigTypes::Enum);
    EXPECT_EQ(ToRemoteConfigType<double>(), RemoteConfigTypes::Int);
}

TEST(BackendInAppTest, AVariantIsDrawnByItsShareOfTheWeights) {
    const std::vector<Variante> variantes{{"first", "", 1}, {"second", "", 3}};
    // The weights 1 and 3 give the first variant a quarter of the draw. Of the 2^31 non-negative
    // values of a 32-bit integer, that is 2^29. The draw at exactly this bound still gives the
    // first, and one 256 above it gives the second.
    constexpr std::int32_t quarter = 1 << 29;
    EXPECT_EQ(BackendInApp::Choose(variantes, quarter)->value, "first");
    EXPECT_EQ(BackendInApp::Choose(variantes, quarter + (1 << 8))->value, "second");
    EXPECT_EQ(BackendInApp::Choose(variantes, 0)->value, "first");
    // With a total weight of zero the first variant is taken, so a key with variants still gets
    // one. Only an empty list gives null, which the caller has to check.
    EXPECT_EQ(BackendInApp::Choose({{"zero", "", 0}, {"none", "", 0}}, 12345)->value, "zero");
    EXPECT_EQ(BackendInApp::Choose({}, 12345), nullptr);
}

TEST_F(RemoteConfigTest, AnInAppKeyDrawsAtOnceAndOneWithoutVariantsStaysUntouched) {
    Definition("skipQuestionAt2").backendType = BackendTypes::InApp;
    // A single variant holds the whole weight, so the result is 8 whatever number is drawn. The
    // other key is given no variants here and never counts as fetched.
    Definition("skipQuestionAt2").variantes = {{"8", "", 1}};
    Definition("unlockScenery").backendType = BackendTypes::InApp;
    Frames();
    EXPECT_EQ(Keys().SkipQuestionAt2().Value(), 8);
    EXPECT_TRUE(Keys().SkipQuestionAt2().WhenFetched().IsDone());
    EXPECT_FALSE(Keys().UnlockScenery().WhenFetched().IsDone());
}

TEST_F(RemoteConfigTest, TheSecondAnalyticsSdkAppliesItsConfigsOnceStartedAndAgainOnEachUpdate) {
    Definition("skipQuestionAt2").backendType = BackendTypes::GameAnalytics;
    Definition("unlockScenery").backendType = BackendTypes::GameAnalytics;
    // Names only one of the two keys. The other still counts as fetched once the SDK has answered,
    // with its default 0.
    host.DataFiles().Replace(LocalGameAnalytics::remoteValuesFile, R"({"skipQuestionAt2": "6"})");
    Frames();
    EXPECT_FALSE(Keys().SkipQuestionAt2().WhenFetched().IsDone());
    VorlaSdk::Instance()->GameAnalytics().Initialize();
    PerRun<LocalGameAnalytics>().FinishReading();
    Frames();
    EXPECT_EQ(Keys().SkipQuestionAt2().Value(), 6);
    EXPECT_EQ(Keys().UnlockScenery().Value(), 0);
    EXPECT_TRUE(Keys().UnlockScenery().WhenFetched().IsDone());
    // Overwrites the 6, since otherwise the update could not be seen to do anything. The event
    // then applies the SDK's values again and brings the 6 back.
    Writable("skipQuestionAt2").SetFromFetch("2");
    PerRun<LocalGameAnalytics>().onRemoteConfigsUpdated.Invoke();
    EXPECT_EQ(Keys().SkipQuestionAt2().Value(), 6);
}

} // namespace
} // namespace topsix
