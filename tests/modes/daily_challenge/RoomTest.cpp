/*
 * Checks how a daily challenge room picks its answers, shares out the percentages, seats
 * contestants in front of doors and decides who falls when the doors open. The plain tests at both
 * ends call static functions on hand-made answers and need no scene. The others use a fixture that
 * builds a small level, copies its inactive room and contestant templates, and initialises one
 * room before the test body runs. From there a contestant gets a place from a door, claims it, and
 * is sorted when that door resolves its opening. Behaviour that takes time is driven by waiting
 * game time and then reading animator states, positions or counters.
 */
#include "modes/daily_challenge/Room.h"
#include "engine/animation/Animator.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/localization/Localization.h"
#include "match/contestants/ContestantData.h"
#include "meta/collections/skins/SkinManager.h"
#include "modes/daily_challenge/Contestant.h"
#include "modes/daily_challenge/DailyChallenge.h"
#include "modes/daily_challenge/Door.h"
#include "modes/daily_challenge/DoorPunishment.h"

#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using Answers = std::vector<DailyChallenge::Answer>;

// One answer per rank, in the order given, which is also the order in which the doors choose. Only
// the rank is set, so values, percentages and ranges are left for the code under test to fill.
Answers Ranked(std::initializer_list<float> ranks) {
    Answers answers;
    for (const float rank : ranks) {
        answers.emplace_back();
        answers.back().answerIndexPercent = rank;
    }
    return answers;
}

// The text is built from the points, so a test can tell by an answer's value which board entry it
// took. Entries with equal points read alike and cannot be told apart this way.
std::vector<Answer> Board(const std::vector<int>& points) {
    std::vector<Answer> board;
    for (const int worth : points) {
        board.emplace_back();
        board.back().answer = "worth " + std::to_string(worth);
        board.back().points = worth;
    }
    return board;
}

// Stands in for the door lookup where a test looks only at values and numbers; every entry then
// gets an empty handle.
Handle<Door> NoDoor(int) {
    return {};
}

TEST(RoomShareOutTest, SharesAddUpToExactlyAHundredAndTheRangesCoverTheCrowd) {
    struct Case {
        const char* what;
        std::vector<int> board;
        std::vector<float> ranks;
        Curve factor;
        std::vector<std::string> values;
        std::vector<int> percents;
        // Index into the answers, not into the board: in the second case the 40 points are taken
        // by the second answer, so this is 1.
        int highest;
        // Ranges follow on from one another without a gap. The widths expected are the whole part
        // of each share plus one: 50, 33.3 and 16.7 give 51, 34 and 17, so the last range ends at
        // 102 and a draw of 100 still falls inside it.
        std::vector<Range> ranges;
    };
    // A straight line from 0 to 100 leaves each percentage as its own weight, so the ranges follow
    // the shares shown.
    const Curve same = Curve::Linear(0, 0, 100, 100);
    // An entry that is taken leaves the board before the next rank is applied. In the second case
    // rank 1 takes the 4, rank 0 the 40, and the half then picks from 25, 15, 10 and 6, landing on
    // the 10. The last case has a curve of constant 0, which changes the ranges to equal widths of
    // 34 but leaves the percentages at 51, 33 and 16.
    const Case cases[] = {
        {"the highest takes what the rounding left",
         {30, 20, 10, 5, 3, 2},
         {0, 0, 0},
         same,
         {"worth 30", "worth 20", "worth 10"},
         {51, 33, 16},
         0,
         {{0, 51}, {51, 85}, {85, 102}}},
        {"0 takes the first answer left, 1 the last, and a half the middle one",
         {40, 25, 15, 10, 6, 4},
         {1, 0, .5f},
         same,
         {"worth 4", "worth 40", "worth 10"},
         {7, 75, 18},
         1,
         {{0, 8}, {8, 83}, {83, 102}}},
        {"a tie goes to the earlier entry",
         {25, 25, 20, 15, 10, 5},
         {0, 0, .99f},
         same,
         {"worth 25", "worth 25", "worth 5"},
         {46, 45, 9},
         0,
         {{0, 46}, {46, 92}, {92, 102}}},
        {"weights that come to nothing give each door the same chance",
         {30, 20, 10, 5, 3, 2},
         {0, 0, 0},
         Curve::Constant(0),
         {"worth 30", "worth 20", "worth 10"},
         {51, 33, 16},
         0,
         {{0, 34}, {34, 68}, {68, 102}}},
    };
    for (const Case& test : cases) {
        // Fresh answers for each case, since ShareOut writes its results into the vector it is
        // given.
        Answers answers;
        for (const float rank : test.ranks) {
            answers.emplace_back();
            answers.back().answerIndexPercent = rank;
        }
        const int highest = Room::ShareOut(answers, Board(test.board), test.factor, NoDoor);
        EXPECT_EQ(highest, test.highest) << test.what;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            EXPECT_EQ(answers[i].value, test.values[i]) << test.what;
            EXPECT_EQ(answers[i].buttonIndex, static_cast<int>(i)) << test.what;
            EXPECT_EQ(answers[i].percent, test.percents[i]) << test.what << " #" << i;
            EXPECT_EQ(answers[i].aiAnswerPercentRange.min, test.ranges[i].min) << test.what << " #" << i;
            EXPECT_EQ(answers[i].aiAnswerPercentRange.max, test.ranges[i].max) << test.what << " #" << i;
        }
    }
}

TEST(RoomShareOutTest, OnlyTheBoardIsRankedAndAShortOneIsRefused) {
    // Answers past the sixth are further spellings that score nothing: the last rank is the board's sixth.
    std::vector<Answer> bank = Board({40, 25, 15, 10, 6, 4});
    // This entry sits seventh, so if the whole bank were ranked, rank 1 would pick it instead of
    // the 4.
    bank.emplace_back();
    bank.back().answer = "further";
    Answers last = Ranked({1});
    Room::ShareOut(last, bank, Curve::Linear(0, 0, 100, 100), NoDoor);
    EXPECT_EQ(last[0].value, "worth 4");
    // A lone answer gets the whole hundred, whatever its points.
    EXPECT_EQ(last[0].percent, 100);

    // Three answers cannot each take an entry of their own from a board of two, so the call throws
    // rather than repeating one.
    Answers three = Ranked({0, 0, 0});
    EXPECT_THROW(Room::ShareOut(three, Board({60, 40}), Curve::Linear(0, 0, 100, 100), NoDoor), std::invalid_argument);
}

TEST(RoomShareOutTest, EveryEntryGetsTheDoorOfItsButton) {
    // The vector owns the doors and must outlive the answers' use of them, as the lookup below
    // hands out handles made from its raw pointers.
    std::vector<std::unique_ptr<Door>> doors;
    for (int i = 0; i < 3; ++i)
        doors.push_back(std::make_unique<Door>());
    Answers answers = Ranked({0, 0, 0});
    Room::ShareOut(answers, Board({30, 20, 10, 5, 3, 2}), Curve::Linear(0, 0, 100, 100),
                   [&](int index) { return Handle<Door>(doors[static_cast<std::size_t>(index)].get()); });
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(answers[i].door.Get(), doors[i].get());
}

/// A level with a room of one door variant, and a crowd template, as small as the checks allow.
class DailyChallengeRoomTest : public GameTest {
protected:
    // Builds the level and leaves one initialised room ready. The room template has 51 start
    // points and 4 places per door, numbers the tests below rely on. The templates are inactive,
    // so they only serve to be copied.
    DailyChallengeRoomTest() {
        level = Build(R"(
name: Level
components:
  - NavigationSurface
  - DailyChallenge:
      navMeshSurface: .
      defaultContestant: Walker
      defaultRoom: Room
      lettersElementString: doors.letters
      answerColors: [{buttonFront: coral}, {buttonFront: sun}, {buttonFront: aqua}]
children:
  - {name: Ground, components: [NavigationArea: {size: [40, 40]}]}
  - name: Room
    active: false
    components:
      - Room: {doors: [Variants/Plain], doorAPosition: A, doorBPosition: B, doorCPosition: C,
               pointGeneratorRectangleArea: Start, inWallFull: Back, outWallFull: Front, outWallDoor: Doorway}
    children:
      - {name: Back}
      - {name: Front}
      - {name: Doorway}
      - {name: Start, components: [PointGeneratorRectangleArea: {countTarget: 51, row: 3, size: [8, 0, 4]}]}
      - {name: A, position: [-4, 0, 8]}
      - {name: B, position: [0, 0, 8]}
      - {name: C, position: [4, 0, 8]}
      - name: Variants
        children:
          - name: Plain
            components:
              - Door: {pointGeneratorRectangleArea: .}
              - DoorPunishment
              - PointGeneratorRectangleArea: {countTarget: 4, row: 2, size: [1, 0, 1]}
  - {use: daily_challenge/contestant, name: Walker, active: false}
)");
        DailyChallenge& challenge = *DailyChallenge::Instance();
        // The copy has to be switched on, because it comes from an inactive template, and it is
        // placed under the level beside that template.
        SceneObject& copy = *challenge.defaultRoom->GetObject()->Copy(level);
        copy.SetActive(true);
        room = copy.GetComponent<Room>();
        // The answers must be in place before Initialize, which is handed this difficulty.
        difficulty.answers = Ranked({0, 0, 0});
        room->Initialize(Room::RoomTypes::Default, &difficulty);
    }

    // Every call makes a new, active contestant under the level, standing at no door until it is
    // given a place with SetOnContestantPoint. It is not made the player either; a test does that
    // by setting contestantPlayer itself.
    DailyChallenges::Contestant& Walker() {
        SceneObject& copy = *DailyChallenge::Instance()->defaultContestant->GetObject()->Copy(level);
        copy.SetActive(true);
        return *copy.GetComponent<DailyChallenges::Contestant>();
    }

    SceneObject* level = nullptr;
    Room* room = nullptr;
    // A member rather than a local of the constructor, because the room is initialised with its
    // address and that must stay valid throughout the test.
    DailyChallenge::QuestionDifficulty difficulty;
};

TEST_F(DailyChallengeRoomTest, ARoomMakesItsThreeDoorsWithTheirLettersColoursAndPlaces) {
    ASSERT_TRUE(room->doorA && room->doorB && room->doorC);
    EXPECT_EQ(room->GetDoorByIndex(0), room->doorA);
    EXPECT_EQ(room->GetDoorByIndex(1), room->doorB);
    // An index beyond the three doors gives the last one instead of an empty handle.
    EXPECT_EQ(room->GetDoorByIndex(7), room->doorC);
    const char* letters[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        const Door& door = *room->GetDoorByIndex(i);
        EXPECT_EQ(door.answerIndex, i);
        EXPECT_EQ(door.room.Get(), room);
        EXPECT_EQ(DailyChallenge::Instance()->LetterAtIndex(i), letters[i]);
        EXPECT_EQ(door.answerColor.buttonFront, DailyChallenge::Instance()->answerColors[i].buttonFront);
        EXPECT_TRUE(door.doorPunishment);
        ASSERT_EQ(door.contestantPoints.size(), 4u);
        // In the world, in front of the door's own position.
        EXPECT_NEAR(door.contestantPoints[0]->Position().z, 8, 1e-4f);
    }
    EXPECT_EQ(room->Points().size(), 51u);
}

TEST_F(DailyChallengeRoomTest, TheFirstDoorStandsWhereReadingStarts) {
    // The doors stand at x -4, 0 and 4. With Arabic the order is mirrored, so door 0 is expected
    // at 4 and door 2 at -4, while the middle one keeps its place.
    for (const auto& [language, firstX] : {std::pair{"en", -4.f}, std::pair{"ar", 4.f}}) {
        SCOPED_TRACE(language);
        Localization::Instance()->SetLocal(language, "");
        // The fixture's room was initialised before the language was chosen, so each language
        // needs a room made after SetLocal.
        SceneObject& copy = *DailyChallenge::Instance()->defaultRoom->GetObject()->Copy(level);
        copy.SetActive(true);
        Room& made = *copy.GetComponent<Room>();
        made.Initialize(Room::RoomTypes::Default, &difficulty);
        EXPECT_NEAR(made.GetDoorByIndex(0)->GetObject()->Position().x, firstX, 1e-4f);
        EXPECT_NEAR(made.GetDoorByIndex(1)->GetObject()->Position().x, 0, 1e-4f);
        EXPECT_NEAR(made.GetDoorByIndex(2)->GetObject()->Position().x, -firstX, 1e-4f);
    }
}

TEST_F(DailyChallengeRoomTest, AFullDoorHandsOutAnyPlaceButThePlayers) {
    DailyChallenge& challenge = *DailyChallenge::Instance();
    Door& door = *room->doorB;
    DailyChallenges::Contestant& player = Walker();
    // Set before any place is handed out, since the door has to know whose place it may not give
    // away.
    challenge.contestantPlayer = &player;

    std::vector<DailyChallenges::Contestant*> crowd;
    for (int i = 0; i < 3; ++i) {
        crowd.push_back(&Walker());
        // Drawing a place and claiming it are two steps. Claiming before the next draw makes the
        // three walkers and the player fill all four places, with nobody pushed out.
        crowd.back()->SetOnContestantPoint(door.GetFreePoint());
    }
    player.SetOnContestantPoint(door.GetFreePoint());
    Door::ContestantPoint* playersPlace = player.OnContestantPoint();
    ASSERT_TRUE(playersPlace);
    for (const auto& point : door.contestantPoints)
        EXPECT_TRUE(point->Contestant());

    // A newcomer at the full door takes over someone's place, never the player's.
    for (int draw = 0; draw < 60; ++draw) {
        Door::ContestantPoint* point = door.GetFreePoint();
        ASSERT_TRUE(point);
        EXPECT_NE(point, playersPlace);
    }
    DailyChallenges::Contestant& late = Walker();
    late.SetOnContestantPoint(door.GetFreePoint());
    // The list of those in front is refreshed here before it is read. It must hold four: the
    // player, the newcomer and the two walkers who kept their places.
    door.UpdateContestantsFrontOf();
    EXPECT_THAT(door.ContestantsFrontOf(), testing::Contains(Handle<DailyChallenges::Contestant>(&player)));
    EXPECT_THAT(door.ContestantsFrontOf(), testing::Contains(Handle<DailyChallenges::Contestant>(&late)));
    EXPECT_EQ(door.ContestantsFrontOf().size(), 4u);

    // The one whose place was taken no longer counts here, and choosing again elsewhere leaves the newcomer's hold.
    DailyChallenges::Contestant* displaced = nullptr;
    // The displaced walker still points at its old place, although that place now names the
    // newcomer. Comparing places therefore finds it, and a place's own contestant decides who
    // really holds it.
    for (DailyChallenges::Contestant* contestant : crowd)
        if (contestant->OnContestantPoint() == late.OnContestantPoint())
            displaced = contestant;
    ASSERT_TRUE(displaced);
    displaced->SetOnContestantPoint(room->doorA->GetFreePoint());
    EXPECT_EQ(late.OnContestantPoint()->Contestant().Get(), &late);
    door.UpdateContestantsFrontOf();
    EXPECT_THAT(door.ContestantsFrontOf(),
                testing::Not(testing::Contains(Handle<DailyChallenges::Contestant>(displaced))));
    EXPECT_EQ(door.ContestantsFrontOf().size(), 4u);
}

TEST_F(DailyChallengeRoomTest, ADoorHeldByThePlayerAloneHasNoPlaceForAnyoneElse) {
    Door& door = *room->doorA;
    // Cuts the four places down to one, which the player then takes. With no place left that may
    // be given away, GetFreePoint returns null, so a caller has to be ready for that.
    door.contestantPoints.resize(1);
    DailyChallenges::Contestant& player = Walker();
    DailyChallenge::Instance()->contestantPlayer = &player;
    player.SetOnContestantPoint(door.GetFreePoint());
    EXPECT_EQ(door.GetFreePoint(), nullptr);
}

TEST_F(DailyChallengeRoomTest, OpeningTheDoorsSortsTheLivingFromTheDeadAndFindsThePlayer) {
    DailyChallenge& challenge = *DailyChallenge::Instance();
    DailyChallenges::Contestant& player = Walker();
    challenge.contestantPlayer = &player;
    DailyChallenges::Contestant &atA = Walker(), &atB = Walker(), &atC = Walker();
    atA.SetOnContestantPoint(room->doorA->GetFreePoint());
    atB.SetOnContestantPoint(room->doorB->GetFreePoint());
    atC.SetOnContestantPoint(room->doorC->GetFreePoint());
    // The player shares door C with another contestant, so the punished doors hold three in all:
    // one at A and two at C.
    player.SetOnContestantPoint(room->doorC->GetFreePoint());

    // The good door is marked before any door resolves, because resolving is what sorts a door's
    // crowd into living and dead.
    room->doorB->SetIsGoodDoor();
    for (const Handle<Door>& door : {room->doorA, room->doorB, room->doorC})
        door->ResolveOpening();
    EXPECT_EQ(room->PlayerDoor(), room->doorC);
    EXPECT_FALSE(room->doorB->PlayerIsFrontOff());
    // Despite the name, the list includes the player when the player's door was a wrong one. Door
    // A's contestant comes first in it.
    const std::vector<Handle<DailyChallenges::Contestant>> dead = room->DeadOpponents();
    ASSERT_EQ(dead.size(), 3u);
    EXPECT_EQ(dead[0].Get(), &atA);
    EXPECT_THAT(dead, testing::Contains(Handle<DailyChallenges::Contestant>(&player)));
    EXPECT_THAT(dead, testing::Not(testing::Contains(Handle<DailyChallenges::Contestant>(&atB))));

    // The plain punishment fells its crowd within a second; the good door's crowd stays up.
    Wait(1.2f);
    EXPECT_EQ(atA.animator->StateName(), "collapse");
    EXPECT_EQ(player.animator->StateName(), "collapse");
    EXPECT_NE(atB.animator->StateName(), "collapse");
}

TEST_F(DailyChallengeRoomTest, AFireDoorBurnsItsCrowdBeforeItFalls) {
    Door& door = *room->doorA;
    // The door punishes through this field, so the added component has to be stored in it before
    // the opening is resolved.
    door.doorPunishment = door.GetObject()->AddComponent<DoorPunishmentFire>();
    DailyChallenges::Contestant& burnt = Walker();
    burnt.SetOnContestantPoint(door.GetFreePoint());
    door.ResolveOpening();
    // The two waits look at both stages: burning at 0.4 seconds, fallen by 1.9 seconds in all.
    Wait(0.4f);
    EXPECT_EQ(burnt.animator->StateName(), "burn");
    Wait(1.5f);
    EXPECT_EQ(burnt.animator->StateName(), "collapse");
}

TEST_F(DailyChallengeRoomTest, APlayerAtNoDoorHasNoDoor) {
    DailyChallenges::Contestant& player = Walker();
    DailyChallenge::Instance()->contestantPlayer = &player;
    for (const Handle<Door>& door : {room->doorA, room->doorB, room->doorC})
        door->ResolveOpening();
    // Opening every door without the player in front of any leaves the handle empty, so PlayerDoor
    // must be tested before use.
    EXPECT_FALSE(room->PlayerDoor());
}

TEST_F(DailyChallengeRoomTest, TheCrowdFillsTheFirstRoomWithThePlayerNearItsMiddle) {
    Build("components: [SkinManager: {skinLibraries: [skins/SkinLibrary, skins/SkinLibraryReworked]}]");
    // The skins are set up before loading, since some opponents are expected to carry a skin id as
    // soon as the crowd exists.
    SkinManager::Instance()->Initialize();
    DailyChallenge& challenge = *DailyChallenge::Instance();
    challenge.questionDifficulties = {difficulty};
    challenge.DailyChallengeLoading({});
    Wait(1.5f);
    // One difficulty is given, yet two rooms are expected: the list holds one room more than there
    // are questions.
    ASSERT_EQ(challenge.rooms.size(), 2u);
    const std::vector<Vec3>& points = challenge.rooms[0]->Points();
    ASSERT_EQ(points.size(), 51u);
    ASSERT_TRUE(challenge.contestantPlayer);
    ASSERT_EQ(challenge.contestantOpponents.size(), 50u);
    ASSERT_EQ(challenge.ContestantPlayings().size(), 51u);
    EXPECT_EQ(challenge.ContestantPlayings()[0], challenge.contestantPlayer);

    // The average of the start points. The divisor matches the size asserted above, which must
    // hold for this to be the middle.
    Vec3 middle(0);
    for (const Vec3& point : points)
        middle += point / 51.f;
    // The start area is 8 by 4, so its corners lie about 4.5 from the middle; a limit of 3 rules
    // them out.
    EXPECT_LT(glm::distance(challenge.contestantPlayer->GetObject()->Position(), middle), 3);
    EXPECT_EQ(challenge.contestantPlayer->contestantData->type, ContestantTypes::Player);
    EXPECT_TRUE(challenge.contestantPlayer->arrowCanvasGroup->GetObject()->IsActiveSelf());

    // Every start point holds one contestant, and only the player wears the tag.
    std::vector<Vec3> taken;
    int special = 0;
    for (const Handle<DailyChallenges::Contestant>& contestant : challenge.ContestantPlayings()) {
        // There are as many contestants as points, 51 of each, so finding somebody at every point
        // also shows that no two share one.
        taken.push_back(contestant->GetObject()->Position());
        EXPECT_EQ(contestant->visualObject->layer, challenge.renderLayerRoomEnabled);
        if (contestant != challenge.contestantPlayer) {
            EXPECT_FALSE(contestant->arrowCanvasGroup->GetObject()->IsActiveSelf());
            special += !contestant->contestantData->skinId.empty();
        }
    }
    for (const Vec3& point : points)
        EXPECT_TRUE(std::ranges::any_of(taken, [&](Vec3 at) { return glm::distance(at, point) < 1e-3f; }));
    // Between 30 and 40 percent of the fifty opponents.
    EXPECT_GE(special, 15);
    EXPECT_LE(special, 20);
}

TEST_F(DailyChallengeRoomTest, AWalkArrivesOnceAndAWalkHeldForTheCounterStartsOnlyAtItsEnd) {
    DailyChallenge& challenge = *DailyChallenge::Instance();
    DailyChallenges::Contestant& walker = Walker();
    int reached = 0, extra = 0;
    const auto arrive = [&] { ++reached; };
    // The second argument decides whether the walk ignores the wait for the counter. It makes no
    // difference here, as waitEndToMove is not yet set.
    walker.MoveTo({3, 0, 3}, false, arrive);
    Frames(2);
    EXPECT_EQ(walker.animator->StateName(), "run");
    Wait(3);
    EXPECT_EQ(reached, 1);
    EXPECT_LT(glm::distance(walker.GetObject()->Position(), Vec3(3, 0, 3)), 0.3f);
    EXPECT_NE(walker.animator->StateName(), "run");

    // Held until the counter ends, where it also tells of its arrival; one without a walk held never does.
    challenge.waitEndToMove = true;
    walker.MoveTo({-3, 0, 0}, false, arrive);
    Wait(1);
    EXPECT_LT(glm::distance(walker.GetObject()->Position(), Vec3(3, 0, 3)), 0.3f);
    // Releases the held walk. On arrival both callbacks run, the one given to MoveTo and this one,
    // so reached becomes 2 and extra 1.
    walker.MoveAtEnd([&] { ++extra; });
    DailyChallenges::Contestant& idle = Walker();
    // Nothing was held for this contestant, so its callback is dropped rather than run at once;
    // extra must stay at 1.
    idle.MoveAtEnd([&] { ++extra; });
    Wait(4);
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(extra, 1);
    EXPECT_LT(glm::distance(walker.GetObject()->Position(), Vec3(-3, 0, 0)), 0.3f);

    // Walking at once whatever the counter, and a stop that forgets the arrival.
    walker.MoveTo({3, 0, 0}, true, arrive);
    Wait(0.5f);
    walker.Stop();
    Wait(3);
    EXPECT_EQ(reached, 2);
    EXPECT_GT(glm::distance(walker.GetObject()->Position(), Vec3(3, 0, 0)), 1);
}

TEST_F(DailyChallengeRoomTest, ARoomThatAsksForMoreAnswersThanABoardHoldsIsRefusedAtLoad) {
    std::string seven = "{answers: [";
    // Seven answers are one more than the six a board holds. The mistake is reported while the
    // data is loaded, before any room tries to share out answers.
    for (int i = 0; i < 7; ++i)
        seven += "{answerIndexPercent: 0}, ";
    seven += "]}";
    const std::string error =
        DataErrorOf([&] { Build("components: [DailyChallenge: {questionDifficulties: [" + seven + "]}]"); });
    EXPECT_THAT(error, testing::HasSubstr("from 1 to 6 answers"));
    EXPECT_THAT(
        DataErrorOf([&] {
            Build("components: [DailyChallenge: {questionDifficulties: [{answers: [{answerIndexPercent: -1}]}]}]");
        }),
        testing::HasSubstr("ranks of 0 or more"));
}

TEST(ContestantChoiceTest, EachChoiceFallsInItsOwnSlotAtTheDoorWhoseRangeHoldsTheDraw) {
    Answers answers = Ranked({0, 0, 0});
    std::vector<std::unique_ptr<Door>> doors;
    for (std::size_t i = 0; i < 3; ++i) {
        doors.push_back(std::make_unique<Door>());
        answers[i].door = doors[i].get();
    }
    answers[0].aiAnswerPercentRange = {0, 20};
    // An empty range, from 20 to 20: no draw may land on this door, not even one of exactly 20.
    answers[1].aiAnswerPercentRange = {20, 20};
    answers[2].aiAnswerPercentRange = {20, 100};

    // A fixed seed makes every run of the test draw the same numbers, so the bounds on the count
    // below cannot fail now and then.
    Random random(7);
    int atA = 0;
    for (int run = 0; run < 200; ++run) {
        // A count of 2.5 is cut to 2 choices, and the 6 seconds are split into two slots of 3, so
        // the first choice falls between 0 and 3 and the second between 3 and 6.
        const auto plan = DailyChallenges::Contestant::PlanChoices(Curve::Constant(2.5f), Curve::Linear(0, 0, 1, 1),
                                                                   answers, 6, random);
        ASSERT_EQ(plan.size(), 2u);
        EXPECT_GE(plan[0].At, 0);
        EXPECT_LE(plan[0].At, 3);
        EXPECT_GE(plan[1].At, 3);
        EXPECT_LE(plan[1].At, 6);
        for (const auto& choice : plan) {
            EXPECT_NE(choice.Door.Get(), doors[1].get());
            atA += choice.Door.Get() == doors[0].get();
        }
    }
    // Of 400 choices a fifth, about 80, should go to the first door. With a spread of about 8
    // either way, the bounds of 40 and 120 leave ample room for chance.
    EXPECT_GT(atA, 40);
    EXPECT_LT(atA, 120);

    // A draw that no range holds goes to the first door; a count below one makes no choice.
    for (DailyChallenge::Answer& answer : answers)
        answer.aiAnswerPercentRange = {101, 200};
    for (const auto& choice :
         DailyChallenges::Contestant::PlanChoices(Curve::Constant(3), Curve::Constant(.5f), answers, 6, random))
        EXPECT_EQ(choice.Door.Get(), doors[0].get());
    // 0.9 is cut to 0 in the same way as 2.5 to 2, so the plan is empty.
    EXPECT_TRUE(DailyChallenges::Contestant::PlanChoices(Curve::Constant(.9f), Curve::Constant(.5f), answers, 6, random)
                    .empty());
}

} // namespace
} // namespace topsix
