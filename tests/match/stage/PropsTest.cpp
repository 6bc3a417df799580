/*
 * Builds a zone, a floor hatch and a podium from small scene descriptions and drives their
 * animations. Many checks start a second move while the first is still running, and then wait past
 * the end of both to see which one won. A duration of zero has to take effect within the call, so
 * those results are read without a frame in between.
 */
#include "engine/render/scene/MeshRenderer.h"
#include "engine/text/Label.h"
#include "match/stage/Area.h"
#include "match/stage/Buzzer.h"
#include "match/stage/Ground.h"
#include "support/EngineTest.h"

namespace topsix {
namespace {

using PropsTest = EngineTest;

/// How far apart two rotations take the axes, in units.
float AngleBetween(Quat a, Quat b) {
    // Comparing where two axes end up, not the quaternions' components, makes q and -q count as
    // equal, as they are the same rotation. Equal rotations give 0; a quarter turn about z gives
    // about 2.83.
    return glm::distance(a * Vec3(1, 0, 0), b * Vec3(1, 0, 0)) + glm::distance(a * Vec3(0, 1, 0), b * Vec3(0, 1, 0));
}

TEST_F(PropsTest, AZoneHandsOutItsPlacesInTurnAndTakesItsColourAtItsOwnAlpha) {
    auto& area = *Build(R"(
position: [10, 0, 0]
components:
  - Props.Area: {areaColorZone: Zone, pointGeneratorRectangleArea: .}
  - PointGeneratorRectangleArea: {countTarget: 10, row: 2, size: [4, 0, 1]}
children: [{name: Zone, components: [MeshRenderer: {mesh: studio/zone}]}]
)")
                      ->GetComponent<Props::Area>();
    Frames();
    ASSERT_EQ(area.AudienceCharacterPositionCount(), 10);
    std::vector<Vec3> places;
    // Fifteen requests for ten places go round once and start again: request 10 gets place 0 and
    // request 14 gets place 4.
    for (int i = 0; i < 15; ++i)
        places.push_back(area.GetAudienceCharacterPosition());
    EXPECT_EQ(places[0], Vec3(10, 0, 0));
    EXPECT_EQ(places[10], places[0]);
    EXPECT_EQ(places[14], places[4]);
    area.ResetAudienceCharacterPosition();
    EXPECT_EQ(area.GetAudienceCharacterPosition(), places[0]);

    area.SetColor(Color{1, 0, 0, 1});
    // Red, green and blue are taken over and alpha is not: a colour with alpha 1 goes in and the
    // zone keeps its .7.
    EXPECT_EQ(area.GetObject()->Find("Zone")->GetComponent<MeshRenderer>()->GetColor(), (Color{1, 0, 0, .7f}));
}

TEST_F(PropsTest, TheHatchOpensOnceAndClosesAtOnceWithoutADuration) {
    SceneObject* floor = Build(R"(
components: [Props.Ground: {hatchA: A, hatchB: B, hatchAOpenValue: [0, 0, -100], hatchBOpenValue: [0, 0, 100]}]
children: [{name: A}, {name: B}]
)");
    auto& ground = *floor->GetComponent<Props::Ground>();
    SceneObject& leaf = *floor->Find("A");
    ground.OpenHatch(0.5f);
    // The state changes with the call, before the leaves have moved.
    EXPECT_TRUE(ground.IsHatchOpen());
    Wait(0.25f);
    // Opening an opening hatch must not restart it. At 0.55 s in all the first move has ended,
    // while one restarted at 0.25 s would run until 0.75 s and miss the angle.
    ground.OpenHatch(0.5f);
    Wait(0.3f);
    EXPECT_LT(AngleBetween(leaf.Rotation(), Euler({0, 0, -100})), 0.002f);
    EXPECT_LT(AngleBetween(floor->Find("B")->Rotation(), Euler({0, 0, 100})), 0.002f);

    ground.CloseHatch(0);
    EXPECT_FALSE(ground.IsHatchOpen());
    EXPECT_LT(AngleBetween(leaf.Rotation(), Quat(1, 0, 0, 0)), 0.002f);
    // The closing move is replaced at once by an opening without duration. If it went on, the leaf
    // would be shut again after the 0.6 s wait.
    ground.CloseHatch(0.5f);
    ground.OpenHatch(0);
    Wait(0.6f);
    EXPECT_LT(AngleBetween(leaf.Rotation(), Euler({0, 0, -100})), 0.1f) << "a new move ends the one before";
}

TEST_F(PropsTest, APodiumFlashesItsDisplayAndSinksItsBodyOutOfSight) {
    SceneObject* podium = Build(R"(
use: studio/buzzer
position: [0, 0, 5]
)");
    auto& buzzer = *podium->GetComponent<Props::Buzzer>();
    Frames();
    const MeshRenderer& display = *podium->Find("Visual/Display")->GetComponent<MeshRenderer>();
    const Color rest = display.GetColor();
    buzzer.AnswerDisplayAnim(Props::Buzzer::AnswerDisplayAnimTypes::Good);
    // The flash does not show evenly: the display has its rest colour at 0.25 s and another at
    // 0.45 s, so these sampling times depend on its rhythm.
    Wait(0.25f);
    EXPECT_EQ(display.GetColor(), rest);
    Wait(0.2f);
    const Color good = display.GetColor();
    EXPECT_NE(good, rest);
    buzzer.AnswerDisplayAnim(Props::Buzzer::AnswerDisplayAnimTypes::Bad);
    // Samples the second flash at the same 0.45 s into its run as the first, so the two colours
    // are compared at the same phase.
    Wait(0.45f);
    EXPECT_NE(display.GetColor(), good) << "a flash cuts short the one before";
    Wait(1);
    EXPECT_EQ(display.GetColor(), rest);

    const std::string name = "Maximilian-Alexander <b>the Third</b>";
    buzzer.SetName(name);
    EXPECT_EQ(podium->Find("Visual/Plate/Name")->GetComponent<Label>()->Text(), name);

    SceneObject& body = *podium->Find("Visual");
    buzzer.HideVisual(0.5f);
    // Showing without a duration has to end the hide as well as reset the body; otherwise the body
    // would sink and switch off during the wait.
    buzzer.ShowVisual(0);
    Wait(0.6f);
    EXPECT_TRUE(body.IsActiveSelf()) << "showing ends a hide under way";
    EXPECT_EQ(body.LocalPosition(), Vec3(0));
    buzzer.HideVisual(0.5f);
    Wait(0.6f);
    EXPECT_FALSE(body.IsActiveSelf());
    // The body sinks 1.2 units below the podium, which stands at z = 5, and goes inactive once it
    // is down.
    EXPECT_LT(glm::distance(body.Position(), Vec3(0, -1.2f, 5)), 1e-4f);
    buzzer.ShowVisual(0.5f);
    // The body is switched on before it rises, or the movement would not be seen.
    EXPECT_TRUE(body.IsActiveSelf());
    Wait(0.6f);
    EXPECT_EQ(body.LocalPosition(), Vec3(0));

    buzzer.HideProjector();
    EXPECT_FALSE(podium->Find("Projector")->IsActiveSelf());
    buzzer.ShowProjector();
    EXPECT_TRUE(podium->Find("Projector")->IsActiveSelf());
}

} // namespace
} // namespace topsix
