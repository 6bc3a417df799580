/*
 * Tests the path from virtual cameras to the picture: the brain picks a shot or blends between
 * two, and moves the real camera there. Most tests build shots in YAML, let frames pass and
 * compare the eye's position with one worked out by hand. Others project points to the viewport to
 * see where a target or a group lands on the screen.
 */
#include "engine/animation/Animator.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/GroupComposer.h"
#include "engine/core/Rect.h"
#include "engine/render/scene/Camera.h"
#include "support/EngineTest.h"

namespace topsix {
namespace {

class CamerasTest : public EngineTest {
protected:
    // Must stay ahead of the two members below, which are initialised from it. A linear blend of
    // one second makes the weight equal to the seconds passed.
    SceneObject* eye = Build("components: [Camera, CameraBrain: {defaultBlend: {style: Linear, duration: 1}}]");
    Camera* camera = eye->GetComponent<Camera>();
    CameraBrain* brain = eye->GetComponent<CameraBrain>();

    // Doubled braces are how `fmt` writes a single one; the two plain pairs take the values.
    SceneObject* AddShot(float x, int priority) {
        return Build(
            fmt::format("{{position: [{}, 0, 0], components: [VirtualCamera: {{priority: {}}}]}}", x, priority));
    }
    float X() const { return eye->Position().x; }
};

TEST_F(CamerasTest, TheHighestPriorityGoesLiveAndBlendsNeverJump) {
    SceneObject* first = AddShot(10, 1);
    AddShot(-20, 0);
    Frames();
    EXPECT_EQ(X(), 10) << "the first shot is a cut";

    SceneObject* second = AddShot(20, 1);
    first->SetActive(false);
    Wait(0.5f);
    EXPECT_NEAR(X(), 15, 0.01);
    EXPECT_NEAR(brain->ActiveBlend()->elapsed, 0.5, 1e-4);

    // Breaks off the running blend. The new one has to start at 15, where the eye is, and not at
    // 20, where the old one was heading.
    second->SetActive(false);
    Wait(0.2f);
    EXPECT_NEAR(X(), 8, 0.01) << "a fifth of the way from 15 to -20";
    Wait(0.9f);
    EXPECT_EQ(X(), -20);
    EXPECT_FALSE(brain->ActiveBlend());

    // This was the last active shot. The frame after it lets the brain see that there is none, so
    // the next shot cuts in.
    brain->LiveCamera()->GetObject()->Destroy();
    Frames();
    first->SetActive(true);
    Frames();
    EXPECT_EQ(X(), 10) << "nothing to blend from";
}

TEST_F(CamerasTest, BlendStylesLeaveAndArriveAtTheirOwnSpeeds) {
    const std::tuple<BlendStyle, float, float> styles[] = {{BlendStyle::EaseInOut, 0, 0}, {BlendStyle::EaseIn, 1, 0},
                                                           {BlendStyle::EaseOut, 0, 1},   {BlendStyle::HardIn, 0, 3},
                                                           {BlendStyle::HardOut, 3, 0},   {BlendStyle::Linear, 1, 1},
                                                           {BlendStyle::Custom, 2, 0}};
    for (const auto& [style, leaving, arriving] : styles) {
        // The custom curve reaches 1 at half time, so it leaves at twice the linear speed and then
        // rests. The other styles ignore it.
        const CameraBlend blend{style, 1, Curve::Linear(0, 0, 0.5f, 1)};
        // A hundredth of the time, times 100, is close to the speed at that end: linear gives 1,
        // and a cubic start 1 - 0.99^3, about 2.97 for the expected 3.
        EXPECT_NEAR(blend.WeightAt(0.01f) * 100, leaving, 0.05) << static_cast<int>(style);
        EXPECT_NEAR((1 - blend.WeightAt(0.99f)) * 100, arriving, 0.05) << static_cast<int>(style);
    }
}

TEST_F(CamerasTest, ACameraFollowsAndPlacesItsTarget) {
    SceneObject* runner = Build(R"(
children:
  - name: Runner
  - components:
      - VirtualCamera: {follow: Runner, lookAt: Runner, fieldOfView: 60}
      - Follower: {followOffset: [4, 6, -5]}
      - Composer: {screenX: 0.2, screenY: 0.7}
)")
                              ->Find("Runner");
    runner->SetPosition({1, 0, 3});
    Frames();
    // The runner's (1, 0, 3) plus the offset (4, 6, -5).
    EXPECT_EQ(eye->Position(), Vec3(5, 6, -2));
    // `screenY` counts down from the top and the viewport up from the bottom, so 0.7 becomes 0.3.
    EXPECT_LT(glm::distance(Vec2(camera->WorldToViewport({1, 0, 3})), Vec2(0.2f, 0.3f)), 1e-4);
    // The eye's right side stays level, so turning to the target does not tilt the picture.
    EXPECT_NEAR(eye->Right().y, 0, 1e-5);
}

TEST_F(CamerasTest, AGroupStaysFramedAtThreeScreenShapes) {
    SceneObject* set = Build(R"(
children:
  - name: Stage
    components: [TargetGroup: {members: [target: A, target: B, target: C, {target: Ball, radius: 1}]}]
    children:
      - {name: A, position: [-4, 0, -3]}
      - {name: B, position: [5, 0, 4]}
      - {name: C, position: [0, 0, -5]}
      - {name: Ball, position: [-1, 2, 4]}
  - name: Shot
    position: [1, 12, -16]
    components: [VirtualCamera: {lookAt: Stage}, GroupComposer: {screenY: 0.35, groupFramingSize: 0.6}]
)");
    // Finds the rectangle that the group takes up on the screen, independently of the composer's
    // own reckoning.
    const auto outline = [&] {
        Vec2 low(infinity), high(-infinity);
        for (const SceneObject* member : set->Find("Stage")->Children())
            for (int pitch = 0; pitch < 180; pitch += 5)
                for (int yaw = 0; yaw < 360; yaw += 5) {
                    // The ball has a radius of 1, so points all over its surface are taken, 5
                    // degrees apart. The other members count as bare points.
                    const Vec3 offset = member->name == "Ball" ? Euler(Vec3(pitch, yaw, 0)) * axisUp : Vec3(0);
                    const Vec2 seen = camera->WorldToViewport(member->Position() + offset);
                    low = glm::min(low, seen);
                    high = glm::max(high, seen);
                }
        return Rect::Between(low, high);
    };
    using Framing = GroupComposer::Framing;
    for (const Int2 screen : {Int2(540, 1170), Int2(768, 1024), Int2(1280, 720)})
        for (const Framing framing : {Framing::Height, Framing::Width, Framing::Both}) {
            SCOPED_TRACE(fmt::format("width {}, framing {}", screen.x, static_cast<int>(framing)));
            host.display = {screen.x, screen.y};
            set->GetComponentInChildren<GroupComposer>()->framing = framing;
            // A single frame must be enough to settle the framing after the screen and the mode
            // have changed.
            Frames();
            const Rect seen = outline();
            // The order must match the values of `Framing`: height, width, then the larger of the
            // two for both.
            const float shares[] = {seen.size.y, seen.size.x, std::max(seen.size.x, seen.size.y)};
            EXPECT_NEAR(shares[static_cast<int>(framing)], 0.6, 0.003);
            // `screenY` 0.35 from the top is 0.65 from the bottom.
            EXPECT_LT(glm::distance(seen.Center(), Vec2(0.5f, 0.65f)), 0.003);
        }
}

TEST_F(CamerasTest, CompoundCamerasChooseAmongTheirChildren) {
    // The mix is (1 * 0 + 3 * 8) / 4 = 6. The sequence moves on after 0.8 and 1.6 s and stays at
    // its last child. The clear view starts with the highest priority, at 8, until the pillar
    // stands half way between it and the star; then the shot at 4 is next. The state-driven one
    // takes the child named like the animator's state. The orbit's elevation of 60 degrees leaves
    // 6 * cos 60 = 3 to the side.
    const struct {
        std::string component;
        float firstX, laterX;
    } kinds[] = {
        {"SequenceCamera: {interval: 0.8}", 0, 8},
        {"MixingCamera: {weights: [1, 0, 3]}", 6, 6},
        {"ClearViewCamera: {subject: Star}", 8, 4},
        {"StateDrivenCamera: {animator: Star}", 0, 4},
        {"OrbitCamera: {lookAt: Star, distance: 6, heading: 90, elevation: 60, priority: 9}", -3, -3},
    };
    for (const auto& [component, firstX, laterX] : kinds) {
        SceneObject* rig = Build("components: [" + component + R"(]
children:
  - {name: idle, components: [VirtualCamera]}
  - {name: bow, position: [4, 0, 0], components: [VirtualCamera: {priority: 1}]}
  - {name: far, position: [8, 0, 0], components: [VirtualCamera: {priority: 2}]}
  - {name: Pillar, active: false, position: [4, 0, 5], components: [BoxCollider]}
  - name: Star
    position: [0, 0, 10]
    components: [SphereCollider, Animator: {controller: {triggers: [Bow], states: {idle: {}, bow: {on: Bow}}}}]
)");
        Frames();
        EXPECT_NEAR(X(), firstX, 1e-4) << component;
        // Every kind gets both changes, though only the clear view depends on the pillar and only
        // the state-driven camera on the trigger.
        rig->Find("Pillar")->SetActive(true);
        rig->GetComponentInChildren<Animator>()->SetTrigger("Bow");
        Wait(3);
        EXPECT_NEAR(X(), laterX, 1e-4) << component;
        rig->Destroy();
        // Gives the brain a frame without shots. Otherwise the next rig would blend in, and
        // `firstX` could not be met after one frame.
        Frames();
    }
}

} // namespace
} // namespace topsix
