/*
 * Checks which scenery is owned and worn, which set is loaded for it, and what of that survives a
 * restart. Provide supplies the scenes, puzzles and library; Manager then builds and initializes a
 * SceneryManager over them, and must run before Get and Loaded, which go through its instance. A
 * set takes time to load, so Loaded waits before it names the scene. Seasonal looks follow the
 * host's clock, which SetDate moves.
 */
#include "meta/collections/sceneries/SceneryManager.h"

#include "framework/core/levels/VorlaLevel.h"
#include "match/stage/Scenery.h"
#include "meta/EmptySet.h"
#include "meta/collections/puzzles/PuzzleElement.h"
#include "meta/collections/sceneries/SceneryData.h"
#include "services/ServiceTest.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/sdk/VorlaSdk.h"
#include "services/vendors/firebase/LocalFirebase.h"

#include <gmock/gmock.h>

#include <chrono>

namespace topsix {
namespace {

/// A library of three sceneries, each on a scene of its own: a set with an empty crowd.
class SceneryTest : public ServiceTest {
protected:
    SceneryTest() { Provide(); }

    // `secondState` is the default state of `beach`, so that a test can begin with two sceneries
    // worn at once.
    static void Provide(std::string_view secondState = "None") {
        // `snow` gets a scene and a puzzle but no library element: it appears only as the seasonal
        // look of `home`.
        for (const char* name : {"home", "beach", "moon", "snow"}) {
            ProvideEmptySet(name);
            Assets::Provide(std::string("t/") + name + "_puzzle",
                            fmt::format("{{guid: {}-puzzle, numberOfPiece: 2}}", name));
        }
        Assets::Provide("t/home",
                        "{guid: home, oldId: 0, defaultState: Equipped, sceneryData: {sceneName: home}, "
                        "puzzleElement: t/home_puzzle, specialSceneryPuzzles: [{startMonth: 2, startDay: 28, "
                        "endMonth: 3, endDay: 1, sceneryData: {sceneName: snow}, puzzleElement: t/snow_puzzle}]}");
        Assets::Provide("t/beach", fmt::format("{{guid: beach, oldId: 1, defaultState: {}, sceneryData: {{sceneName: "
                                               "beach}}, puzzleElement: t/beach_puzzle}}",
                                               secondState));
        Assets::Provide("t/moon", "{guid: moon, defaultState: Owned, sceneryData: {sceneName: moon}, "
                                  "puzzleElement: t/moon_puzzle}");
        Assets::Provide("t/sceneries", "{saveName: Sets, defaultSceneryLibraryElement: t/home, "
                                       "elements: [t/home, t/beach, t/moon]}");
    }

    SceneryManager& Manager() {
        Build("components: [SceneryManager: {sceneryLibrary: t/sceneries}]");
        SceneryManager& manager = *SceneryManager::Instance();
        manager.Initialize();
        return manager;
    }
    SceneryLibraryElement& Get(std::string_view guid) {
        return *SceneryManager::Instance()->GetSceneryLibrary()->GetElementByGuid(guid);
    }
    /// The name of the scene of the set that is loaded, once it has come.
    std::string Loaded() {
        Wait(0.2f);
        const Handle<Scenery>& level = SceneryManager::Instance()->Scenery();
        // With no set loaded this gives "none", so a load that failed shows up as a plain mismatch
        // of names.
        return level ? static_cast<SceneryData*>(level->GetLevelData())->sceneName : "none";
    }
    void SetDate(int month, int day) {
        using namespace std::chrono;
        // 2028 is a leap year, which gives the tests a 29 February.
        const sys_days date = year(2028) / month / day;
        // The clock counts ticks, so the days since 1970 are turned into ticks and added to those
        // of the Unix epoch. The result is midnight UTC of that day.
        host.utcNow = platform::unixEpochTicks + date.time_since_epoch().count() * platform::ticksPerDay;
    }
};

TEST_F(SceneryTest, UnsavedSceneriesTakeTheirDefaultStates) {
    Manager();
    // The state Equipped includes ownership, while Owned, as for `moon`, does not make a scenery
    // worn.
    EXPECT_TRUE(Get("home").IsOwned() && Get("home").IsEquipped());
    EXPECT_FALSE(Get("beach").IsOwned() || Get("beach").IsEquipped());
    EXPECT_TRUE(Get("moon").IsOwned());
    EXPECT_FALSE(Get("moon").IsEquipped());
    // Compares addresses: the puzzle has to lead back to the very element that the library holds,
    // not to an equal one.
    EXPECT_EQ(Get("beach").GetPuzzleElement()->GetSceneryLibraryElement().get(), &Get("beach"));
}

TEST_F(SceneryTest, TheFirstSceneryOwnedAndWornIsLoaded) {
    Restart([] { Provide("Equipped"); });
    Manager().LoadScenery();
    EXPECT_EQ(Loaded(), "home") << "of two worn, the first";

    Restart([] { Provide(); });
    SceneryManager& manager = Manager();
    // `beach` becomes the one worn but is not owned. Loading wants both, and `home` has been taken
    // off, so no scenery qualifies and the library's default is loaded.
    manager.EquippeScenery(Get("beach"));
    EXPECT_EQ(Loaded(), "home") << "not owned: the default comes";
    EXPECT_FALSE(Get("home").IsEquipped());

    // The unlock adds the ownership that was missing, and `beach`, now owned and worn, replaces
    // the default set.
    manager.UnlockScenery(Get("beach"));
    EXPECT_EQ(Loaded(), "beach");
    EXPECT_EQ(VorlaLevel::Instance()->LevelDatas().size(), 1u) << "the first set is gone";

    // A new run with the same assets: `home` is still Equipped by default there, but the saved
    // states win.
    Restart([] { Provide(); });
    Manager().LoadScenery();
    EXPECT_EQ(Loaded(), "beach") << "saved by the unlock";
    EXPECT_FALSE(Get("home").IsEquipped());
}

TEST_F(SceneryTest, ANewSetTakesOverTheLookOfTheOneBeforeAndTheUnlockIsReported) {
    // Analytics is initialized, allowed and marked as ready before the unlock, so that its event
    // is recorded.
    VorlaSdk::Instance()->Firebase().Initialize();
    FirebaseSdk::Get().SetAnalyticsCollectionEnabled(true);
    LMFirebase::Instance()->InitializationComplete(true);
    SceneryManager& manager = Manager();
    // `moon` is owned from the start, so wearing it is enough to load it.
    manager.EquippeScenery(Get("moon"));
    EXPECT_EQ(Loaded(), "moon");
    EXPECT_EQ(manager.Scenery()->SceneryState(), Scenery::SceneryStates::Awake) << "no set before: as it comes";

    // Home differs from the Awake in which a first set arrives, so finding it on `beach` shows
    // that the state was handed over.
    manager.Scenery()->SetSceneryState(Scenery::SceneryStates::Home);
    manager.Scenery()->SetDisplayedSceneryProps(Scenery::SceneryProps::None);
    bool called = false;
    manager.UnlockScenery(Get("beach"), {this, [&] { called = true; }});
    EXPECT_EQ(Loaded(), "beach");
    EXPECT_TRUE(called);
    EXPECT_EQ(manager.Scenery()->SceneryState(), Scenery::SceneryStates::Home);
    EXPECT_EQ(manager.Scenery()->DisplayedSceneryProps(), Scenery::SceneryProps::None);

    const std::vector<std::string> events = Lines(PerRun<LocalFirebase>().Events());
    // Just one event although two sets were loaded: wearing `moon` reports nothing, only the
    // unlock does.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(events[0], testing::HasSubstr(R"("event":"Unlock_Scenery")"));
    // The number reported is the old id of `beach`, which is 1.
    EXPECT_THAT(events[0], testing::HasSubstr(R"("Scenery":1,"Cohort":"UnlockRewarded"})"));
}

TEST_F(SceneryTest, ASeasonalLookHoldsFromItsFirstDayToItsLast) {
    struct Case {
        int month, day;
        const char* scene;
    };
    Manager();
    const SceneryLibraryElement& home = Get("home");
    // Both end days belong to the season: 28 February and 1 March show `snow`, and so does the
    // leap day between them, while 27 February and 2 March show `home`.
    for (const Case& test : {Case{2, 27, "home"}, {2, 28, "snow"}, {2, 29, "snow"}, {3, 1, "snow"}, {3, 2, "home"}}) {
        SetDate(test.month, test.day);
        // The element works out its look from the date on each call, so moving the clock is enough
        // and nothing is loaded again.
        EXPECT_EQ(home.GetSceneryData()->sceneName, test.scene) << test.month << "/" << test.day;
        EXPECT_EQ(home.GetPuzzleElement()->guid, std::string(test.scene) + "-puzzle");
    }

    // A span is not carried over the new year: 25 December and 5 January lie between 20 December
    // and 10 January, yet neither counts as active.
    SpecialSceneryPuzzle overNewYear{12, 20, 1, 10, nullptr, nullptr};
    for (const auto& [month, day] : {std::pair{12, 25}, {1, 5}, {6, 1}}) {
        SetDate(month, day);
        EXPECT_FALSE(overNewYear.IsActive());
    }
    // 30 February exists in no year, so loading the element has to fail with an error that names
    // the field.
    Assets::Provide("t/odd", "{guid: odd, sceneryData: {sceneName: home}, puzzleElement: t/home_puzzle, "
                             "specialSceneryPuzzles: [{startMonth: 2, startDay: 30, endMonth: 3, endDay: 1, "
                             "sceneryData: {sceneName: snow}, puzzleElement: t/snow_puzzle}]}");
    EXPECT_THAT(DataErrorOf([] { Assets::Load<SceneryLibraryElement>("t/odd"); }), testing::HasSubstr("startDay"));
}

TEST_F(SceneryTest, TheOldProfileGrantsSceneriesByTheirOldNumber) {
    SceneryManager& manager = Manager();
    // Ownership is listed by old number: false for `home` (0), true for `beach` (1). The second
    // argument is the old number of the scenery worn. A false grants nothing, but takes nothing
    // away either.
    manager.UpgradeFromOldSave({false, true}, 1);
    EXPECT_TRUE(Get("home").IsOwned()) << "never taken back";
    EXPECT_TRUE(Get("beach").IsOwned() && Get("beach").IsEquipped());
    EXPECT_FALSE(Get("home").IsEquipped());

    manager.UpgradeFromOldSave({true}, 5);
    EXPECT_TRUE(Get("beach").IsEquipped()) << "an old number beyond the list changes nothing";
    EXPECT_FALSE(Get("moon").IsEquipped());
}

TEST_F(SceneryTest, TheShippedSceneriesEachHaveTheirPuzzle) {
    const auto library = Assets::Load<SceneryLibrary>("sceneries/SceneryLibrary");
    ASSERT_EQ(library->elements.size(), 5u);
    EXPECT_EQ(library->DefaultSceneryLibraryElement(), library->elements[0]);
    std::vector<int> pieces, oldIds;
    int variants = 0;
    for (const Ref<SceneryLibraryElement>& scenery : library->elements) {
        pieces.push_back(scenery->GetPuzzleElement()->NumberOfPiece());
        oldIds.push_back(scenery->GetPuzzleElement()->OldId());
        // AllPuzzleElements holds the ordinary puzzle beside the seasonal ones, so taking 1 off
        // leaves the seasonal ones: one in the whole library.
        variants += static_cast<int>(scenery->AllPuzzleElements().size()) - 1;
        EXPECT_EQ(scenery->GetPuzzleElement()->GetSceneryLibraryElement(), scenery);
    }
    // The lists follow the order of the library, whose first scenery, the default one, has a
    // puzzle with no pieces to win.
    EXPECT_THAT(pieces, testing::ElementsAre(0, 2, 4, 9, 16));
    EXPECT_THAT(oldIds, testing::ElementsAre(-1, 0, 1, 2, 3));
    EXPECT_EQ(variants, 1);
}

} // namespace
} // namespace topsix
