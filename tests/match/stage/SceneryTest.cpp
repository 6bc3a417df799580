/*
 * Checks the scenery in two settings. The StudioTest cases load complete studios and look for the
 * parts, the seated crowd and the fireworks. SceneryStageTest builds a small set with two objects
 * that start inactive, and follows which objects are active as the prop flags and the scenery
 * state change. State changes also go out over the EventBus, where the fixture records them.
 */
#include "match/stage/Scenery.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/cameras/ManagedCamera.h"
#include "match/stage/Buzzer.h"
#include "match/stage/Ground.h"
#include "match/stage/SceneryDisplayObject.h"
#include "match/stage/StudioFixture.h"

namespace topsix {
namespace {

using Props = Scenery::SceneryProps;
using States = Scenery::SceneryStates;

TEST_F(StudioTest, TheDefaultStudioOffersEveryPartOfTheStageAndSeatsItsCrowd) {
    LoadStudio();
    EXPECT_TRUE(scenery->RenderSetting());
    EXPECT_TRUE(scenery->BuzzerPlayer1() && scenery->BuzzerPlayer2());
    EXPECT_TRUE(scenery->AreaPlayer1() && scenery->AreaPlayer2());
    EXPECT_TRUE(scenery->PunishmentButton() && scenery->InGameAdsBillboard());
    EXPECT_TRUE(scenery->MatchCamera() && scenery->PunishmentCamera());
    EXPECT_TRUE(scenery->FireworkParticleSystem() && scenery->Ground());
    EXPECT_TRUE(scenery->BuzzerPlayer1()->CharacterTarget() && scenery->BuzzerPlayer1()->ButtonTarget());
    // Player 1 stands on the side of smaller x; swapped references in a set would pass the null
    // checks above but not this.
    EXPECT_LT(scenery->BuzzerPlayer1()->GetObject()->Position().x, scenery->BuzzerPlayer2()->GetObject()->Position().x);
    const Vec3 center = scenery->AudiencePointCenter();
    EXPECT_NEAR(center.z, 5.3f, 1e-4f);

    // The crowd is seated once, on every place of the grid, in the orientation of the set.
    EXPECT_EQ(Audience().NumberOfCharacter(), 51);
    ASSERT_EQ(Audience().Undefineds().size(), 51u);
    for (int i = 0; i < 51; ++i)
        EXPECT_LT(glm::distance(Audience().Undefineds()[std::size_t(i)]->GetObject()->Position(),
                                Audience().Positions()[std::size_t(i)]),
                  1e-4f);
    EXPECT_EQ(scenery->DisplayedSceneryProps(), Props::All);
    EXPECT_EQ(scenery->SceneryState(), States::Awake);

    scenery->PlayTournamentVictory();
    Frames(30);
    EXPECT_TRUE(scenery->FireworkParticleSystem()->IsPlaying());
    scenery->StopTournamentVictory();
    // Asks about emission and not IsPlaying(), since particles already in the air may live on
    // after the stop.
    EXPECT_FALSE(scenery->FireworkParticleSystem()->IsEmitting());
}

TEST_F(StudioTest, EverySetOfTheCollectionLoadsAsAScenery) {
    for (const char* scene :
         {"StudioClassic", "StudioSunset", "StudioArcade", "StudioJungle", "StudioSpace", "StudioClassicWinter"}) {
        // Forgets the previous set, so that a load which yields no scenery cannot pass with the
        // old pointer.
        scenery = nullptr;
        LoadStudio(scene);
        EXPECT_EQ(scenery->GetObject()->name.ends_with(scene), true) << scene;
        EXPECT_EQ(Audience().NumberOfCharacter(), 51) << scene;
    }
}

class SceneryStageTest : public FrameworkTest {
protected:
    SceneryStageTest() {
        // B2 and Late start inactive on purpose: B2 shows whether setting an unchanged value
        // touches the props, Late whether a decoration that has had no active frame reacts to
        // states.
        set = Build(R"(
name: Set
components: [Scenery: {buzzerPlayer1: B1, buzzerPlayer2: B2, areaPlayer1: A1, areaPlayer2: A2,
                       punishmentButton: Button, inGameAdsBillboard: Board}]
children:
  - {use: studio/buzzer, name: B1}
  - {use: studio/buzzer, name: B2, active: false}
  - {name: A1, components: [Props.Area: {pointGeneratorRectangleArea: A1}, PointGeneratorRectangleArea]}
  - {name: A2, components: [Props.Area: {pointGeneratorRectangleArea: A2}, PointGeneratorRectangleArea]}
  - {name: Button}
  - {name: Board}
  - {name: HomeOnly, components: [SceneryDisplayObject: {displayDuringSceneryStates: Home}]}
  - {name: Rounds, components: [SceneryDisplayObject: {displayDuringSceneryStates: [Tournament, Match]}]}
  - {name: Late, active: false, components: [SceneryDisplayObject: {displayDuringSceneryStates: Home}]}
)");
        scenery = set->GetComponent<Scenery>();
        EventBus::Get<Scenery::OnSceneryStateChanged>().AddListener(
            {this, [this](States state) { published.push_back(state); }});
    }

    // Gives one digit per object in the order of the list, 1 for active. The tests cut the string
    // at index 6, with props before and decorations after, so a new name has to keep that split.
    std::string Shown() const {
        std::string shown;
        for (const char* name : {"B1", "B2", "A1", "A2", "Button", "Board", "HomeOnly", "Rounds", "Late"})
            shown += set->Find(name)->IsActiveSelf() ? '1' : '0';
        return shown;
    }

    SceneObject* set = nullptr;
    Scenery* scenery = nullptr;
    std::vector<States> published;
};

TEST_F(SceneryStageTest, PropsShowExactlyTheirFlagsOnceTheValueChanges) {
    // All is already the value at the start, so nothing is applied and B2 keeps its authored 0.
    scenery->SetDisplayedSceneryProps(Props::All);
    EXPECT_EQ(Shown().substr(0, 6), "101111") << "the same value leaves the authored activity";

    // Flags are joined as integers and cast back. The three chosen stand for B1, A2 and Board, at
    // positions 0, 3 and 5, hence "100101".
    const auto props = Props(int(Props::BuzzerPlayer) | int(Props::AreaOpponent) | int(Props::InGameAdsBillboard));
    scenery->SetDisplayedSceneryProps(props);
    EXPECT_EQ(scenery->DisplayedSceneryProps(), props);
    EXPECT_EQ(Shown().substr(0, 6), "100101");
    scenery->SetDisplayedSceneryProps(Props::None);
    EXPECT_EQ(Shown().substr(0, 6), "000000");
    // Coming from None this is a real change, so All now switches on B2 too, unlike the first
    // call.
    scenery->SetDisplayedSceneryProps(Props::All);
    EXPECT_EQ(Shown().substr(0, 6), "111111");
}

TEST_F(SceneryStageTest, StatesArePublishedOnChangeAndDecorationsFollowThem) {
    // The decorations need a first frame before the states change: that is when they begin to
    // listen.
    Frames();
    EXPECT_EQ(Shown().substr(6), "000") << "nothing is shown while the set is awake";
    scenery->SetSceneryState(States::Home);
    // A repeated state is not published again, so the four calls in this test leave three entries
    // in `published`.
    scenery->SetSceneryState(States::Home);
    EXPECT_EQ(Shown().substr(6), "100");
    scenery->SetSceneryState(States::Match);
    // Rounds lists both Tournament and Match, and either one is enough to show it.
    EXPECT_EQ(Shown().substr(6), "010");
    scenery->SetSceneryState(States::Home);
    EXPECT_EQ(Shown().substr(6), "100") << "a hidden decoration comes back";
    EXPECT_EQ(published, (std::vector{States::Home, States::Match, States::Home}));

    // The one that was inactive before its first frame never listened.
    EXPECT_FALSE(set->Find("Late")->IsActiveSelf());
}

} // namespace
} // namespace topsix
