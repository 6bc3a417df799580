/*
 * Checks tweens by letting time pass and reading where the object stands and which callbacks ran.
 * MoveX makes a linear tween along x, XAfter waits and reads the position, and Note adds letters
 * to calls, so the order of callbacks can be compared as one string. Each test starts with its own
 * object and an empty calls.
 */
#include "support/EngineTest.h"

#include "engine/core/Time.h"
#include "engine/tween/ObjectTweens.h"

namespace topsix {
namespace {

class TweenTest : public EngineTest {
protected:
    PropertyTween<float> MoveX(float end, float seconds) const {
        PropertyTween<float> tween = TweenLocalPosition(object, horizontalAxis, end, seconds);
        // A linear course lets the expected positions be worked out by hand.
        tween.SetEase(Ease::Linear);
        return tween;
    }
    std::function<void()> Note(const char* text) {
        return [this, text] { calls += text; };
    }
    /// Where the object is after a wait.
    float XAfter(float seconds) {
        Wait(seconds);
        // Rounding to hundredths allows exact comparison despite the error of summed frames.
        return std::round(object->LocalPosition().x * 100) / 100;
    }

    Handle<SceneObject> object = SceneObject::Create("Object");
    std::string calls;
};

TEST(EaseTest, EasesPassThroughTheirKnownPoints) {
    // OutQuad at one half is 1 - 0.5 * 0.5 = 0.75. OutBack and OutElastic exceed 1 on purpose, so
    // results must not be clamped.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InCubic, 0.5f, 0.125f},    {Ease::InOutSine, 0.25f, 0.1464f},
        {Ease::OutBack, 0.5f, 1.0877f}, {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::OutElastic, 0.15f, 1.3536f},
    };
    for (const auto& [ease, t, value] : cases)
        EXPECT_NEAR(Eased(ease, t), value, 1e-3f) << static_cast<int>(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndCompletesOnTime) {
    const Tween tween = MoveX(10, 0.5f).SetDelay(0.5f).OnComplete(Note("done"));
    Wait(0.25f);
    object->SetLocalPosition({2, 0, 0});
    // The move during the delay makes 2 the start. A quarter second into the half-second course is
    // halfway from 2 to 10, which is 6.
    EXPECT_EQ(XAfter(0.5f), 6);
    EXPECT_EQ(XAfter(0.25f), 10);
    EXPECT_EQ(calls, "done");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, FromAppliesAtOnceAndAYoyoComesBack) {
    MoveX(8, 1).From(4).SetLoops(2, Tween::Loop::Yoyo);
    EXPECT_EQ(XAfter(0), 4);
    // The first pass ends at 8 after one second, and a quarter of the way back is 7.
    EXPECT_EQ(XAfter(1.25f), 7);
    EXPECT_EQ(XAfter(5), 4);
}

TEST_F(TweenTest, OnlyUnscaledTweensIgnoreTheTimeScale) {
    Time::SetScale(0.5f);
    MoveX(8, 1).SetTimeScale(0.5f);
    Tween::DelayedCall(this, 1, Note("late"));
    // Both scales multiply to 0.25, so one second covers a quarter of 8. The delayed call ignores
    // them and is due after that same second.
    EXPECT_EQ(XAfter(1), 2);
    EXPECT_EQ(calls, "late");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneLongFrame) {
    const Sequence sequence(this);
    // The first move fills 0 to 0.1 and the scaling beside it lasts until 0.15. The pause ends at
    // 0.2, and the second move runs until 0.4, with "e" set into it at 0.25.
    sequence.AppendCallback(Note("a"))
        .Append(MoveX(4, 0.1f).OnComplete(Note("c")))
        .Join(TweenScale(object, 2, 0.15f).OnComplete(Note("d")))
        .AppendInterval(0.05f)
        .Append(MoveX(-4, 0.2f))
        .InsertCallback(0.25f, Note("e"))
        .OnComplete(Note("f"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.4f);
    // One frame passes a, c, d and e, which must still come in order of time, and stops halfway
    // from 4 to -4.
    App().Frame(0.3f);
    EXPECT_EQ(XAfter(0), 0);
    EXPECT_EQ(XAfter(0.1f), -4);
    EXPECT_EQ(calls, "acdef");
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, ALoopingSequenceRepeatsAndCanBeRewound) {
    const Sequence sequence(this);
    sequence.AppendCallback(Note("("))
        .Append(MoveX(4, 1))
        .Append(MoveX(6, 1))
        .AppendCallback(Note(")"))
        .SetLoops(Tween::forever);
    // A round takes 2 seconds, so 2.5 is half a second into the second one, halfway to 4.
    EXPECT_EQ(XAfter(2.5f), 2);
    EXPECT_EQ(XAfter(1), 5);
    EXPECT_EQ(calls, "()(");
    sequence.Rewind();
    // Rewinding also stops the sequence, so a further second changes nothing.
    EXPECT_EQ(XAfter(1), 0);
    sequence.SetLoops(Tween::forever, Tween::Loop::Yoyo).Restart();
    // The second round runs backward: 3.5 seconds mirror 0.5, where x is 2.
    EXPECT_EQ(XAfter(3.5f), 2);
    // Jumps to 1.5, halfway from 4 to 6, and stays there because false leaves it paused.
    sequence.Goto(1.5f, false);
    EXPECT_EQ(XAfter(1), 5);
}

TEST_F(TweenTest, KillingStopsWhereItStandsOrCompletes) {
    const Tween tween = MoveX(4, 1).OnComplete(Note("never"));
    Wait(0.5f);
    tween.Kill();
    EXPECT_EQ(XAfter(1), 2);
    MoveX(9, 1).OnComplete(Note("done"));
    // The flag completes the tween first, so it jumps to 9 and calls back.
    Tween::KillAllOf(object, true);
    EXPECT_EQ(XAfter(0), 9);
    EXPECT_EQ(calls, "done");
}

TEST_F(TweenTest, ATweenMayDestroyItsTargetItsOwnerAndItself) {
    auto owner = std::make_unique<Tracked>();
    MoveX(4, 1).OnUpdate([&] { object->Destroy(); }).OnComplete(Note("never"));
    // Its move loses its target on the way, yet the sequence goes on to its callback.
    Sequence(this).Append(MoveX(4, 0.5f)).AppendCallback(Note("outlived"));
    const Sequence owned(owner.get());
    owned
        .AppendCallback([&] {
            // Ends the sequence from within its own callback and then frees its owner.
            owned.Kill(true);
            owner.reset();
            Tween::DelayedCall(this, 0, [] { throw std::runtime_error("oops"); });
        })
        .AppendInterval(1);
    Wait(2);
    EXPECT_EQ(calls, "outlived");
    EXPECT_EQ(Tween::Count(), 0);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"oops"});
}

TEST_F(TweenTest, JumpsArcAndSpiralsWiden) {
    TweenJump(object, {4, 2, 0}, 3, 1, 1);
    Wait(0.5f);
    // Halfway along, the straight course is at (2, 1, 0), and the jump adds its full height of 3.
    EXPECT_LT(glm::distance(object->Position(), Vec3(2, 4, 0)), 1e-3f);
    Wait(0.5f);
    TweenSpiral(object, {.speed = 0.5f, .frequency = 50, .depth = 0.25f}, 2);
    Wait(2);
    const Vec3 offset = object->Position() - Vec3(4, 2, 0);
    // The radius grows by 0.5 a second and reaches 1 after two.
    EXPECT_NEAR(std::hypot(offset.x, offset.z), 1, 1e-3f);
    EXPECT_NEAR(offset.y, 0.25f, 1e-3f);
}

} // namespace
} // namespace topsix
