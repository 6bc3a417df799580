#include "engine/core/Utf.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "framework/cameras/VorlaCamera.h"
#include "framework/localization/elements/ElementString.h"
#include "framework/rendering/ManagedLight.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "meta/screens/home/MenuHome.h"
#include "modes/daily_challenge/Contestant.h"
#include "modes/daily_challenge/DailyChallenge.h"
#include "modes/daily_challenge/DailyChallengeData.h"
#include "modes/daily_challenge/Room.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeResults.h"
#include "modes/tournaments/TournamentDefault.h"
#include "modes/tournaments/TournamentManager.h"
#include "modes/tournaments/screens/MenuTournamentRemaining.h"
#include "modes/tournaments/screens/MenuTournamentVictory.h"
#include "support/GameTest.h"
#include "support/HeadlessRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace topsix {
namespace {

/// The whole game on the shipped assets, on the home of a player who has won the tutorial and stands before the
/// first bracket; the daily challenge is entered as the home's button enters it.
class DailyChallengeLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.Game().Start();
        ASSERT_TRUE(WaitFor([] {
            const Handle<MenuHome> home = MenuHome::Instance();
            return home && home->State() == UiBase::States::Shown;
        }));
        Game::Instance()->playerSave->IncrementTournamentNum(1);
        // The bracket of the next tournament, as the ticket loads it.
        bool loaded = false;
        TournamentManager::Instance()->LoadTournament(Callback<>::Unowned([&loaded] { loaded = true; }));
        ASSERT_TRUE(WaitFor([&loaded] { return loaded; }));
        TournamentDefault::Instance()->PlayMainMenu({});
        Seconds(1);
    }

    void Seconds(float seconds) { run.Frames(static_cast<int>(seconds * HeadlessRun::framesPerSecond)); }

    bool WaitFor(const std::function<bool()>& condition, float seconds = 30) {
        for (float waited = 0; waited < seconds && !condition(); waited += 0.1f)
            Seconds(0.1f);
        return condition();
    }

    static DailyChallengeData& Data() { return *Settings::Instance()->dailyChallengeData; }

    /// Enters from the home and waits for the first question.
    void Enter() {
        Data().LoadDailyChallengeAndPlayIntro(true);
        ASSERT_TRUE(WaitFor([] {
            const Handle<DailyChallenge> level = DailyChallenge::Instance();
            return level && level->stateMachine && level->stateMachine->State() == DailyChallenge::States::Game;
        }));
    }

    void Leave() {
        DailyChallenge::Instance()->GoBackHomeMenu();
        ASSERT_TRUE(WaitFor([] { return !DailyChallenge::Instance(); }));
        Seconds(1);
    }

    /// A whole run in which the player chooses no door, and leaves from the retry screen.
    void PlayOut() {
        Enter();
        ASSERT_TRUE(WaitFor([] {
            const Handle<MenuDailyChallengeRetry> retry = MenuDailyChallengeRetry::Instance();
            return retry && retry->State() == UiBase::States::Shown;
        }));
        MenuDailyChallengeRetry::Instance()->ButtonNo();
        ASSERT_TRUE(WaitFor([] { return !DailyChallenge::Instance(); }));
        Seconds(1);
    }

    HeadlessRun run;
};

/// What a run could leave behind: objects by their path, cameras, lights, what the main camera and light draw, and
/// running tweens.
struct Census {
    std::map<std::string, int> objects;
    std::size_t cameras = 0, lights = 0;
    std::uint32_t cameraMask = 0, lightMask = 0;
    int tweens = 0;

    static Census Take() {
        Census census;
        for (SceneObject* root : Scenes::Roots())
            root->Visit([&census](SceneObject& object) { ++census.objects[object.Path()]; });
        census.cameras = Scenes::FindAll<Camera>(true).size();
        census.lights = Scenes::FindAll<Light>(true).size();
        census.cameraMask = VorlaCamera::Instance()->camera->cullingMask.bits;
        census.lightMask = ManagedLight::Instance()->light->cullingMask.bits;
        census.tweens = Tween::Count();
        return census;
    }
};

TEST_F(DailyChallengeLevelTest, TenRunsInARowLeaveNothingBehind) {
    // The first run fills the pools that screens keep for their buttons.
    PlayOut();
    const Census before = Census::Take();
    for (int runIndex = 0; runIndex < 10; ++runIndex) {
        // Also a level left in the middle of a room gives its answer buttons back.
        if (runIndex % 2) {
            Enter();
            Leave();
        } else {
            PlayOut();
        }
    }
    const Census after = Census::Take();
    for (const auto& [path, count] : after.objects)
        EXPECT_EQ(count, before.objects.contains(path) ? before.objects.at(path) : 0) << path;
    EXPECT_EQ(after.objects.size(), before.objects.size());
    EXPECT_EQ(after.cameras, before.cameras);
    EXPECT_EQ(after.lights, before.lights);
    EXPECT_EQ(after.cameraMask, before.cameraMask);
    EXPECT_EQ(after.lightMask, before.lightMask);
    EXPECT_LE(after.tweens, before.tweens);
}

TEST_F(DailyChallengeLevelTest, TheRoomsClimbTowardsTheTreasureAndTheCrowdFillsTheFirst) {
    Enter();
    const DailyChallenge& level = *DailyChallenge::Instance();
    const int questions = static_cast<int>(level.questionDifficulties.size());
    ASSERT_EQ(static_cast<int>(level.rooms.size()), questions + 1);
    for (int k = 0; k <= questions; ++k) {
        const Room& room = *level.rooms[k];
        const Room::RoomTypes expected = k == 0           ? Room::RoomTypes::Beginning
                                         : k == questions ? Room::RoomTypes::Victory
                                                          : Room::RoomTypes::Default;
        EXPECT_EQ(room.RoomType(), expected) << k;
        const float steps = static_cast<float>(questions - k);
        const Vec3 place = room.GetObject()->Position();
        EXPECT_NEAR(place.y, level.roomHeightDown * steps, 1e-3f) << k;
        EXPECT_NEAR(place.z, -level.roomSize * steps, 1e-3f) << k;
    }
    // One contestant a start point of the first room, the player among them and playing.
    const std::size_t points = level.rooms.front()->Points().size();
    EXPECT_EQ(level.contestantOpponents.size() + 1, points);
    EXPECT_EQ(level.ContestantPlayings().size(), points);
    EXPECT_EQ(level.ContestantOpponentPlayings().size(), points - 1);
    EXPECT_TRUE(level.ContestantOpponentDeads().empty());
}

TEST_F(DailyChallengeLevelTest, MoreSurvivorsThanPlacesShareThePlacesOfTheTreasureRoom) {
    Enter();
    DailyChallenge& level = *DailyChallenge::Instance();
    // The whole crowd survives the last question room, and stands already in the treasure room.
    level.currentRoom = static_cast<int>(level.rooms.size()) - 2;
    const Room& treasure = *level.rooms.back();
    const std::vector<Vec3>& places = treasure.Points();
    std::vector<Handle<DailyChallenges::Contestant>> everyone = level.contestantOpponents;
    everyone.push_back(level.contestantPlayer);
    ASSERT_GT(everyone.size(), places.size());
    // The first room plays on meanwhile; its crowd makes no choice there.
    for (const Handle<DailyChallenges::Contestant>& opponent : level.contestantOpponents)
        opponent->answerProbability = Curve::Linear(0, 0, 1, 0);
    for (std::size_t i = 0; i < everyone.size(); ++i)
        everyone[i]->GetObject()->SetPosition(treasure.GetObject()->Position() +
                                              Vec3(static_cast<float>(i % 8) - 3.5f, 0, static_cast<float>(i / 8)));
    level.UpdateContestantPlayings(everyone);
    level.ContinueToNextStep();
    Seconds(0.1f);
    for (const Handle<DailyChallenges::Contestant>& contestant : everyone)
        EXPECT_TRUE(contestant->moveTo);
    Seconds(8);
    for (const Handle<DailyChallenges::Contestant>& contestant : everyone) {
        const Vec3 at = contestant->GetObject()->Position();
        float nearest = std::numeric_limits<float>::max();
        for (const Vec3& place : places)
            nearest = std::min(nearest, glm::distance(Vec3(at.x, 0, at.z), Vec3(place.x, 0, place.z)));
        EXPECT_LT(nearest, 1.5f);
    }
}

TEST_F(DailyChallengeLevelTest, EveryLocaleHasALetterForEachDoor) {
    Enter();
    const DailyChallenge& level = *DailyChallenge::Instance();
    EXPECT_EQ(level.LetterAtIndex(0) + level.LetterAtIndex(1) + level.LetterAtIndex(2), "ABC");
    EXPECT_EQ(level.LetterAtIndex(3), "");
    const std::u16string arabic = u"أبج";
    EXPECT_EQ(ToUtf16(level.lettersElementString->Get(1)), arabic);
}

/// The state of the bracket when the player left the home, and what the home shows again on the way back.
struct HomeCase {
    int matchesWon;
    DailyChallengeData::UnloadHomeStates recorded;
    bool remainingShown, victoryShown;
};

class DailyChallengeHomeTest : public DailyChallengeLevelTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(DailyChallengeHomeTest, TheHomeComesBackAsTheBracketLeftIt) {
    TournamentDefault& bracket = *TournamentDefault::Instance();
    bracket.matchCompleted = GetParam().matchesWon;
    Enter();
    EXPECT_EQ(Data().unloadHomeStates, GetParam().recorded);
    EXPECT_FALSE(MenuHome::Instance()->IsDisplayed());
    EXPECT_FALSE(bracket.GetObject()->IsActive());
    // A retry or a replay loads the level again without passing by the home: the record stays.
    Data().UnloadDailyChallenge(false, {});
    Data().LoadDailyChallengeAndPlayIntro(false);
    ASSERT_TRUE(WaitFor([] { return static_cast<bool>(DailyChallenge::Instance()); }));
    Seconds(2);
    EXPECT_EQ(Data().unloadHomeStates, GetParam().recorded);
    Leave();
    EXPECT_TRUE(bracket.GetObject()->IsActive());
    EXPECT_TRUE(MenuHome::Instance()->IsDisplayed());
    EXPECT_EQ(MenuTournamentRemaining::Instance()->IsDisplayed(), GetParam().remainingShown);
    EXPECT_EQ(MenuTournamentVictory::Instance()->IsDisplayed(), GetParam().victoryShown);
}

INSTANTIATE_TEST_SUITE_P(
    Brackets, DailyChallengeHomeTest,
    ::testing::Values(HomeCase{0, DailyChallengeData::UnloadHomeStates::Default, false, false},
                      HomeCase{1, DailyChallengeData::UnloadHomeStates::TournamentDefaultContinue, true, false},
                      HomeCase{4, DailyChallengeData::UnloadHomeStates::TournamentDefaultCompleted, false, true}));

using DailyChallengeCheckTest = GameTest;

TEST_F(DailyChallengeCheckTest, TheLevelRefusesOtherThanThreeDoorColoursAndLayersBeyondTheMask) {
    const std::string colours = "answerColors: [{buttonFront: coral}, {buttonFront: sun}, {buttonFront: aqua}]";
    const std::pair<std::string, std::string> cases[]{
        {"answerColors: [{buttonFront: coral}, {buttonFront: sun}]", "three colours"},
        {colours + ", renderLayerRoomSelect: 32", "render layers from 0 to 31"},
        {colours + ", renderLayerRoomEnabled: -1", "render layers from 0 to 31"},
    };
    for (const auto& [fields, expected] : cases)
        EXPECT_THAT(DataErrorOf([&, &fields = fields] { Build("components: [DailyChallenge: {" + fields + "}]"); }),
                    testing::HasSubstr(expected))
            << fields;
}

} // namespace
} // namespace topsix
