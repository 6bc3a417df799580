/*
 * Plays the interface effects in simulated time and samples scale, angle, alpha and position at
 * chosen moments. Each test shows an object with the effect on it, drives it by touches, calls or
 * mere waiting, and compares the samples with the expected course. Much of the attention goes to
 * interruption: hiding, disabling, replaying or destroying an effect must not leave stale state
 * for the next run.
 */
#include "engine/ui/widgets/Button.h"
#include "framework/ui/effects/CollectableMultiple.h"
#include "framework/ui/effects/CollectableSimple.h"
#include "framework/ui/effects/Popable.h"
#include "framework/ui/effects/Pulse.h"
#include "support/UiTest.h"

namespace topsix {
namespace {

class EffectsTest : public UiTest {
protected:
    float Scale() const { return Named("It").LocalScale().x; }
    float Angle() const { return DeltaAngle(0, EulerAngles(Named("It").LocalRotation()).z); }
    float Alpha() const { return The<CanvasGroup>("It").alpha; }
    // Finds the canvas groups of active objects, so clones that have gone back, and the hidden
    // templates, are not counted.
    std::vector<CanvasGroup*> InFlight() const { return screen->GetComponentsInChildren<CanvasGroup>(); }

    void ShowIt(const std::string& components) {
        Show("[{name: It, rect: {size: 400}, components: [CanvasGroup, " + components + "]}]");
    }

    const Vec2 middle{500, 1000};
};

TEST_F(EffectsTest, AButtonAnswersPointersOnlyWhileInteractable) {
    ShowIt(
        "Graphic, Button, ButtonDoAnimation: {button: ., canvasGroup: ., iconTransform: ., idleScaleEnabled: false}");
    // The finger stays down from here until the button is hidden, so the effect of interactable is
    // tested against a press that is still held.
    Touch(Phase::Down, middle);
    Wait(0.25f);
    EXPECT_NEAR(Scale(), 0.5f, 0.02f);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
    EXPECT_GT(Angle(), 2);

    The<Button>("It").interactable = false;
    Wait(0.3f);
    EXPECT_EQ(Vec3(Scale(), Angle(), Alpha()), Vec3(1, 0, 0.5f));
    // The held press counts again as soon as the button is interactable, and the scale returns to
    // 1.25 without a new touch.
    The<Button>("It").interactable = true;
    Wait(0.3f);
    EXPECT_EQ(Vec2(Scale(), Alpha()), Vec2(1.25f, 1));

    // The finger leaves while the button is hidden, and the next one finds it inert.
    Named("It").SetActive(false);
    Touch(Phase::Up, middle);
    Named("It").SetActive(true);
    The<Button>("It").interactable = false;
    Tap(middle);
    Wait(0.1f);
    EXPECT_EQ(Scale(), 1);
    // Had the lifted finger or the tap on the inert button left a press behind, the scale would
    // grow to 1.25 again, as it did above.
    The<Button>("It").interactable = true;
    Wait(0.3f);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(EffectsTest, ADipAlwaysEndsWhereItBegan) {
    Show(R"([{name: It, rect: {position: [0, 30], size: 400},
              components: [Graphic, Button, ButtonDown: {button: ., target: .}]}])");
    const float rest = Named("It").LocalPosition().y;
    Named("It").SetActive(false);
    Named("It").SetActive(true);
    // Each tap comes while the last dip is still under way. Measuring from the current position
    // would sink the button further, to rest - 40 on the second tap; the rest position has to be
    // kept instead.
    for (int i = 0; i < 3; ++i) {
        Tap(middle);
        Wait(0.48f);
        EXPECT_NEAR(Named("It").LocalPosition().y, rest - 20, 0.5f);
    }
    Wait(1);
    EXPECT_EQ(Named("It").LocalPosition().y, rest);
}

TEST_F(EffectsTest, ABurstScattersGathersAndReusesItsClones) {
    ShowIt("CollectableMultiple: {canvasGroup: .}");
    // The second round repeats the first to show that the clones are reused.
    for (int play = 0; play < 2; ++play) {
        int calls = 0;
        The<CollectableMultiple>("It").Play(middle, {900, 1900}, 1, {this, [&] { ++calls; }});
        const std::vector<CanvasGroup*> clones = InFlight();
        ASSERT_EQ(clones.size(), 25u);
        Wait(0.35f);
        for (const CanvasGroup* clone : clones)
            EXPECT_LE(glm::distance(Vec2(clone->GetObject()->Position()), middle), 100);
        Wait(0.6f);
        // The callback belongs to the whole burst: it comes once, near the end, and not once for
        // each of the 25 clones.
        EXPECT_EQ(calls, 0);
        Frames(2);
        EXPECT_EQ(calls, 1);
        Wait(0.2f);
        EXPECT_TRUE(InFlight().empty());
        EXPECT_LT(glm::distance(Vec2(clones[0]->GetObject()->Position()), Vec2(900, 1900)), 0.01f);
    }
    // The template and 25 clones make 26 children after two bursts; fresh clones for the second
    // would have made 51.
    EXPECT_EQ(screen->Children().size(), 26u);
}

TEST_F(EffectsTest, SingleClonesPlayAndGoBack) {
    // Ranges with equal ends take the chance out of the pop's duration and scale, so its samples
    // can be exact.
    Show(R"([{name: Fly, components: [CanvasGroup, CollectableSimple: {canvasGroup: .}]},
             {name: Pop, components: [CanvasGroup, Popable: {canvasGroup: ., durationRange: [1, 1], scaleRange: [2, 2]}]}])");
    bool arrived = false;
    The<CollectableSimple>("Fly").Play({0, 0}, {400, 0}, 1, {this, [&] { arrived = true; }});
    The<Popable>("Pop").Pop({7, 8, 0});
    Wait(0.5f);
    ASSERT_EQ(InFlight().size(), 2u);
    // Halfway through the time the clone has covered 300 of 400, ahead of the 200 of a steady
    // pace, so the flight slows towards its end.
    EXPECT_NEAR(InFlight()[0]->GetObject()->Position().x, 300, 1);
    EXPECT_EQ(InFlight()[0]->alpha, 1);
    EXPECT_NEAR(InFlight()[1]->GetObject()->LocalScale().x, 1, 0.01f);
    Wait(0.55f);
    EXPECT_TRUE(arrived && InFlight().empty());

    // A pop handed back early, and popped again, lasts its whole time.
    The<Popable>("Pop").Pop({7, 8, 0});
    Wait(0.5f);
    InFlight()[0]->GetComponent<Popable>()->Unclone();
    The<Popable>("Pop").Pop({7, 8, 0});
    // The first pop had 0.5 seconds left when it was handed back. If its ending still ran, it
    // would cut the second pop short before this 0.7 second mark.
    Wait(0.7f);
    EXPECT_EQ(InFlight().size(), 1u);
}

TEST_F(EffectsTest, APulseBreathesUntilItIsDestroyed) {
    ShowIt("Pulse: {fadeDelta: 0.4, scaleDelta: 0.2, rotationDelta: 10, canvasGroup: .}");
    // The two samples catch opposite ends of the pulse. A scaleDelta of 0.2 is split around 1,
    // giving 1.1 and 0.9, while the fade runs from 1 down to 1 - 0.4 = 0.6.
    Frames(29);
    EXPECT_LT(glm::distance(Vec3(Alpha(), Scale(), Angle()), Vec3(1, 1.1f, 0)), 0.01f);
    Frames(30);
    EXPECT_LT(glm::distance(Vec3(Alpha(), Scale(), Angle()), Vec3(0.6f, 0.9f, 10)), 0.01f);
    The<Pulse>("It").DestroyComponent();
    Wait(0.5f);
    // The scale stays where it was when the component went; a pulse still running would carry it
    // back towards 1.1.
    EXPECT_NEAR(Scale(), 0.9f, 0.01f);
}

TEST_F(EffectsTest, AnAlertSwingsAndStartsOver) {
    ShowIt("PulseAlert: {repetition: 1, scaleDelta: 0.2, rotationDelta: 10, delay: 0.5}");
    Frames(29);
    // Each pair is angle and scale, 30 frames apart. The fifth matches the first and the sixth the
    // second, which shows the swing starting over.
    for (const Vec2 expected : {Vec2(0, 1), {10, 0.9f}, {0, 1.1f}, {-10, 0.9f}, {0, 1}, {10, 0.9f}}) {
        EXPECT_LT(glm::distance(Vec2(Angle(), Scale()), expected), 0.01f) << Angle() << " " << Scale();
        Frames(30);
    }
}

TEST_F(EffectsTest, ADelayedDisplayWaitsAnewEachTime) {
    ShowIt("DelayedDisplay: {canvasGroup: .}");
    Wait(0.8f);
    Named("It").SetActive(false);
    Named("It").SetActive(true);
    Wait(0.8f);
    // By now 1.6 seconds have passed since the first showing, the same span that is enough for
    // full display after the second. Still being hidden proves that the wait began again on
    // activation.
    EXPECT_FALSE(Alpha() > 0 || The<CanvasGroup>("It").blocksPointers);
    Wait(0.8f);
    EXPECT_TRUE(Alpha() == 1 && The<CanvasGroup>("It").interactable);
}

} // namespace
} // namespace topsix
