/*
 * Drives the camera root through transitions between managed cameras, and checks callbacks,
 * lookups, durations, culling layers, shakes and the safe area. The fixture builds the eye and
 * three cameras along the x axis, so the x of the eye tells how far a blend has come. Callbacks
 * append a mark to one shared string, which records which of them ran and in what order. Time
 * moves on through Frames and Wait, and most expectations are fractions of a blend.
 */
#include "framework/cameras/VorlaCamera.h"

#include "engine/cameras/Composer.h"
#include "engine/core/Time.h"
#include "framework/cameras/ManagedVirtualCamera.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::ElementsAre;

class VorlaCameraTest : public FrameworkTest {
protected:
    // Members are initialised in the order of declaration: the eye has to exist before root asks
    // for the instance it carries, and root before the cameras.
    SceneObject* eye = Build("components: [Camera: {cullingMask: [0, 5]}, CameraBrain, VorlaCamera]");
    VorlaCamera* root = VorlaCamera::Instance();
    ManagedCamera* a = AddCamera("A", 0);
    ManagedCamera* b = AddCamera("B", 25);
    ManagedCamera* c = AddCamera("C", 50, "stayActivate: true");
    std::string calls;

    ManagedCamera* AddCamera(const std::string& name, float x, const std::string& fields = "") {
        return Build(
                   fmt::format(
                       "{{name: {}, position: [{}, 0, 0], components: [VirtualCamera, ManagedVirtualCamera: {{{}}}]}}",
                       name, x, fields))
            ->GetComponent<ManagedCamera>();
    }
    // The owner is the fixture, and the mark is appended when the callback runs, so calls shows
    // both number and order.
    Callback<> Note(char mark) {
        return {this, [this, mark] { calls += mark; }};
    }
    // A duration of zero still needs a frame before the eye stands at the new camera.
    void CutTo(ManagedCamera* camera) {
        camera->Transition(0);
        Frames();
    }
    float X() const { return eye->Position().x; }
};

TEST_F(VorlaCameraTest, OneCameraIsCurrentAndOnlyTheLatestTransitionCallsBack) {
    EXPECT_FALSE(a->GetObject()->IsActive());
    CutTo(c);
    CutTo(a);
    EXPECT_TRUE(c->GetObject()->IsActive());

    b->Transition(1, Note('1'));
    // By now b is current, so the second request has nothing to wait for and calls back at once.
    // The first keeps waiting for its blend, which gives "21".
    b->Transition(1, Note('2'));
    EXPECT_EQ(calls, "2");
    EXPECT_FALSE(a->GetObject()->IsActive());
    Wait(0.5f);
    // Halfway from 0 to 25.
    EXPECT_NEAR(X(), 12.5, 0.01);
    Wait(0.55f);
    EXPECT_EQ(calls, "21");

    a->Transition(1, Note('3'));
    Wait(0.5f);
    // Starting the next transition midway drops the callback of the one under way, so '3' never
    // appears.
    c->Transition(1, Note('4'));
    Time::SetScale(0);
    Wait(0.95f);
    EXPECT_EQ(calls, "21");
    Wait(0.1f);
    EXPECT_EQ(calls, "214") << "the wait is in unscaled time";
}

TEST_F(VorlaCameraTest, ACallbackThatComesAtOnceMayStartTheNextTransition) {
    // There is no camera to come from, so the callback runs inside this call in spite of the 5
    // seconds. Starting b from there must leave b current and a switched off, not be undone when
    // the outer call goes on.
    a->Transition(5, {this, [&] { b->Transition(0.1f, {this, [&] { c->Transition(0.1f, Note('!')); }}); }});
    EXPECT_EQ(root->CurrentManagedCamera(), b);
    EXPECT_FALSE(a->GetObject()->IsActive());
    Wait(0.3f);
    EXPECT_EQ(calls, "!");
    EXPECT_EQ(X(), 50);
}

TEST_F(VorlaCameraTest, CamerasRegisterWhileTheyLive) {
    // Shares its name with an older camera; the lookup by name gives the newer one while it lives.
    ManagedCamera* newer = AddCamera("A", 7, "setCurrentAtAwake: true");
    Frames();
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(root->GetManagedCamera("A"), newer);

    newer->GetObject()->Destroy();
    Frames();
    EXPECT_EQ(root->GetManagedCamera("A"), a);
    EXPECT_EQ(root->GetManagedCamera(1), b);
    EXPECT_FALSE(root->GetManagedCamera("Z"));
    EXPECT_FALSE(root->GetManagedCamera(3));
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to find camera Z!", "Unable to find camera at index 3!"));

    // The destroyed camera was the current one, so there is nothing to blend from and the callback
    // comes at once.
    b->Transition(3, Note('!'));
    EXPECT_EQ(calls, "!") << "the camera to come from is gone";
}

TEST_F(VorlaCameraTest, DurationsComeFromSpeedAndCanBeChanged) {
    using Type = VorlaCamera::UpdateDurationTypes;
    CutTo(a);
    // 25 units at speed 10 would take 2.5 seconds; with 1 passed as well, the blend lasts 1.
    b->TransitionBySpeed(10, 1, {});
    EXPECT_EQ(root->rigBrain->defaultBlend.duration, 1);
    CutTo(a);
    b->TransitionBySpeed(10, BlendStyle::Linear, Note('!'));
    // 1.5 of 2.5 seconds is 0.6 of the way: 15 of 25.
    Wait(1.5f);
    EXPECT_NEAR(X(), 15, 0.01);

    // Neither this call nor the next alters the blend, which keeps its 2.5 seconds.
    root->UpdateCurrentTransitionDuration(2, Type::Shorter);
    root->UpdateCurrentTransitionDuration(0.5f, Type::Longer);
    EXPECT_EQ(root->rigBrain->ActiveBlend()->duration, 2.5);
    // The progress of 0.6 is kept and goes on at the new pace: 1.1 of 11 seconds adds 0.1, and 0.7
    // of 25 is 17.5.
    root->UpdateCurrentTransitionDuration(11, Type::Longer);
    Wait(1.1f);
    EXPECT_NEAR(X(), 17.5, 0.01);
    EXPECT_EQ(calls, "!") << "the callback keeps its time";
}

TEST_F(VorlaCameraTest, CullingLayersAreCounted) {
    // Layer 8 is added twice and removed once, so it stays. Layer 5 counts once from the starting
    // mask, and one removal clears it.
    root->AddManagedCullingMask({8, 8, 9});
    root->RemoveManagedCullingMask({8, 5, 9});
    EXPECT_EQ(root->camera->cullingMask, LayerMask::Only(0).With(8));
    root->SetManagedCullingMask(1, {5});
    EXPECT_TRUE(root->camera->cullingMask.Contains(5));
}

TEST_F(VorlaCameraTest, ShakesMoveTheViewAroundTheCameraUntilTheyAreDone) {
    // Puts the eye's own position through the view matrix in each frame. Without a shake that
    // gives zero, so the length is the offset the shake adds. Frames are reckoned at 60 per
    // second.
    const auto widestSwing = [&](float seconds) {
        float widest = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Frames();
            widest = std::max(widest, glm::length(Vec3(root->camera->ViewMatrix() * Vec4(eye->Position(), 1))));
        }
        return widest;
    };
    CutTo(a);
    c->Transition(1);
    const auto once =
        root->ShakePlay(Shake::SmoothTypes::Constant, Shake::NoiseTypes::Sin, {0.2f, 0, 0}, Vec3(0), 20, 0.5f);
    // Stopping this way lets the shake play out: it still swings by 0.2 and is gone after its half
    // second.
    once->Stop(true);
    EXPECT_NEAR(widestSwing(0.45f), 0.2, 0.01);
    Wait(0.1f);
    EXPECT_FALSE(once);
    EXPECT_FALSE(root->camera->viewOverride);

    const auto loop =
        Shake::Create(Shake::SmoothTypes::EaseOut, Shake::NoiseTypes::Perlin, Vec3(1), Vec3(0), 9)->Play();
    Wait(3);
    EXPECT_GT(widestSwing(1), 0.3);
    // The loop fades instead of breaking off: weak but alive after 0.9 seconds, gone by 1.05.
    root->ShakeStopAll();
    Wait(0.8f);
    EXPECT_LT(widestSwing(0.1f), 0.1);
    EXPECT_TRUE(loop);
    Wait(0.15f);
    EXPECT_FALSE(loop);
}

TEST_F(VorlaCameraTest, TheSafeAreaSetsTheLensAndBillboardsTurnAlong) {
    // An inset of 100 in 1000 leaves a ratio of 0.9, the middle of 0.8 to 1. That gives a field of
    // view of 40, midway from 50 to 30, and half the safe height, which on the screen is 0.1 + 0.5
    // * 0.9 = 0.55.
    host.display = {500, 1000, {.top = 100}};
    SceneObject* shot = Build(R"(
rotation: [10, 20, 0]
components:
  - VirtualCamera
  - Composer
  - CameraSafeArea: {safeAreaRatioRange: [0.8, 1], fieldOfViewRange: [50, 30], screenYRange: [1, 0]}
)");
    SceneObject* sign = Build("components: [Billboard]");
    Frames(2);
    EXPECT_NEAR(root->camera->fieldOfView, 40, 1e-3);
    EXPECT_NEAR(shot->GetComponent<Composer>()->screenY, 0.55, 1e-5);
    EXPECT_LT(glm::distance(sign->Forward(), shot->Forward()), 1e-5);
}

} // namespace
} // namespace topsix
