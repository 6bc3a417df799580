/*
 * Tests how the library picks punishments and how a picked one plays out on a contestant. The
 * library hands out unused elements in list order, then draws at random, and saves the use counts
 * with each pick. PlayPunishment puts a copy at the victim's position, which the caller destroys
 * afterwards. The last test runs the lava punishment on the studio set, where it works the floor's
 * hatch and the opponent's light instead of its own pit.
 */
#include "match/punishments/Punishment.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "match/contestants/Contestant.h"
#include "match/game/Settings.h"
#include "match/punishments/PunishmentLibrary.h"
#include "match/stage/Buzzer.h"
#include "match/stage/Ground.h"
#include "match/stage/StudioFixture.h"

#include <gmock/gmock.h>

namespace topsix::Punishments {
namespace {

using testing::ElementsAre;

class PunishmentTest : public FrameworkTest {
protected:
    // Static, so that Restart can be given its address and provide the same asset again for the
    // restarted game.
    static void Provide() {
        Assets::Provide("t/punishments", R"(
saveName: Punishments
elements:
  - {guid: a, punishment: punishments/frozen}
  - {guid: b, punishment: punishments/lava}
  - {guid: c, punishment: punishments/tornado}
)");
    }

    PunishmentLibrary& Library() {
        // The member keeps the library alive between calls, and Picks relies on it, so Library has
        // to run first.
        library = Assets::Load<PunishmentLibrary>("t/punishments");
        library->Initialize();
        return *library;
    }
    std::vector<std::string> Picks(int count) {
        std::vector<std::string> guids;
        for (int pick = 0; pick < count; ++pick)
            guids.push_back(library->GetPunishment()->guid);
        return guids;
    }
    Contestants::Contestant& Victim() {
        return *Build("use: templates/contestant")->GetComponent<Contestants::Contestant>();
    }

    Ref<PunishmentLibrary> library;
};

TEST_F(PunishmentTest, EachIsShownOnceInOrderBeforeAnyIsDrawnAndTheCountsAreKept) {
    Provide();
    Library();
    EXPECT_THAT(Picks(3), ElementsAre("a", "b", "c"));
    std::set<std::string> drawn;
    // If the three are equally likely, the chance that thirty draws miss one of them is about 3 *
    // (2/3)^30, or 1 in 60,000.
    for (const std::string& guid : Picks(30))
        drawn.insert(guid);
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "c"})) << "at random from all of them";
    const int counted = library->GetElementByGuid("a")->NumberOfUsed();
    EXPECT_GE(counted, 1);

    // The old library is let go before the restart, so the counts read below come from the save
    // and not from memory.
    library = nullptr;
    Restart(&PunishmentTest::Provide);
    Library();
    EXPECT_EQ(library->GetElementByGuid("a")->NumberOfUsed(), counted) << "saved with each pick";
    // Three picks in order and thirty at random: the total is 33 however the draws fell.
    EXPECT_EQ(library->GetElementByGuid("a")->NumberOfUsed() + library->GetElementByGuid("b")->NumberOfUsed() +
                  library->GetElementByGuid("c")->NumberOfUsed(),
              33);
}

TEST_F(PunishmentTest, ALibraryWithoutPunishmentsIsRefused) {
    Assets::Provide("t/empty", "{saveName: Empty, elements: []}");
    EXPECT_THAT(DataErrorOf([] { Assets::Load<PunishmentLibrary>("t/empty"); }),
                testing::HasSubstr("at least one punishment"));
}

/// Every shipped punishment calls back once, at its time, from the contestant's place, and the contestant reacts.
TEST_F(PunishmentTest, EachKindCallsBackOnceOnItsTimerAndTheVictimReacts) {
    struct Case {
        int element;
        float callbackAt;
        const char* reaction;
    };
    const Ref<PunishmentLibrary>& shipped = Settings::Instance()->punishmentLibrary;
    // The number after the element is the time of the callback in seconds; the tornado takes 7.2
    // where the others take 2.
    for (const Case& kind : {Case{0, 2, "frozen"}, Case{1, 2, "lava"}, Case{2, 7.2f, "tornado"}, Case{3, 2, "soaked"},
                             Case{4, 2, "knocked"}}) {
        SCOPED_TRACE(kind.reaction);
        Contestants::Contestant& victim = Victim();
        victim.GetObject()->SetPosition({2, 0, 1});
        // The callback refers to this local, so the copy is destroyed before the pass of the loop
        // ends.
        int calls = 0;
        Punishment* copy = Punishment::PlayPunishment(shipped->elements.at(kind.element)->Punishment(), victim,
                                                      Callback<>::Unowned([&calls] { ++calls; }));
        EXPECT_EQ(copy->GetObject()->Position(), Vec3(2, 0, 1));
        // The two waits bracket the moment: for a callback at 2 seconds, nothing has come at 1.9
        // and one call at 2.1. The longer wait after them would reveal a repeat.
        Wait(kind.callbackAt - 0.1f);
        EXPECT_EQ(calls, 0);
        Wait(0.2f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(victim.Animator()->StateName(), kind.reaction);
        Wait(3);
        EXPECT_EQ(calls, 1) << "once";
        copy->GetObject()->Destroy();
        victim.GetObject()->Destroy();
        Frames();
    }
    // Checked once after the loop, so an error logged by any of the five kinds, also while it is
    // destroyed, fails the test.
    EXPECT_TRUE(TakeErrors().empty());
}

/// On the studio the floor's hatch opens under the victim and the opponent's light goes out until it has closed.
class PunishmentStudioTest : public StudioTest {};

TEST_F(PunishmentStudioTest, LavaOpensTheSetsHatchAndClosesItWhenItGoes) {
    LoadStudio();
    const Props::Ground& ground = *scenery->Ground();
    // The victim is not placed on either side of the match, and the light that goes out is the one
    // at player 2's buzzer.
    const SceneObject& light = *scenery->BuzzerPlayer2()->GetObject()->Find("Projector");
    Contestants::Contestant& victim = *Build("use: templates/contestant")->GetComponent<Contestants::Contestant>();
    const Handle<SceneObject> body = victim.GetObject();
    Punishment* lava =
        Punishment::PlayPunishment(Settings::Instance()->punishmentLibrary->elements.at(1)->Punishment(), victim, {});
    // No frame has passed since PlayPunishment, so the hatch, the light and the pit are all
    // switched within that call.
    EXPECT_TRUE(ground.IsHatchOpen());
    EXPECT_FALSE(light.IsActiveSelf());
    EXPECT_FALSE(lava->GetObject()->Find("Pit")->IsActiveSelf()) << "the set's hatch in place of its own pit";
    Wait(2.2f);
    EXPECT_LT(body->Position().y, -5) << "sunk";

    lava->GetObject()->Destroy();
    Frames();
    // The hatch reads as closed as soon as the punishment is gone, but the light stays off while
    // the closing movement runs and is back within the next 0.6 seconds.
    EXPECT_FALSE(ground.IsHatchOpen());
    EXPECT_FALSE(light.IsActiveSelf());
    Wait(0.6f);
    EXPECT_TRUE(light.IsActiveSelf()) << "after the hatch has closed";
}

} // namespace
} // namespace topsix::Punishments
