/*
 * Checks clocks with their own time scales, fades between scales, the components that pass a
 * clock's scale on to animators and particles, and timelines that replay recorded snapshots. The
 * expected numbers follow from frames of 1/60 s and physics steps of 0.02 s.
 */
#include "framework/core/time/SmartTime.h"

#include "engine/core/Time.h"
#include "framework/core/time/AnimatorTimeScaleSetter.h"
#include "framework/core/time/ParticleSystemTimeScaleSetter.h"
#include "framework/core/time/Timeline.h"
#include "support/FrameworkTest.h"

namespace topsix {
namespace {

using SmartTimeTest = FrameworkTest;

TEST_F(SmartTimeTest, CountsFramesAndStepsInScaledTime) {
    EXPECT_EQ(SmartTime::Frame(), 0);
    Time::SetScale(0.5f);
    SmartTime::GetClock("slow").timeScale = 0.5f;
    // At half speed 61 frames make 30.5 / 60 = 0.508 s, which holds 25 whole steps. With 60 frames
    // it would be exactly 0.5 s, where rounding could decide the last step. The slow clock halves
    // this again: 25 x 0.02 x 0.5 = 0.25.
    Frames(61);
    EXPECT_EQ(SmartTime::Frame(), 61);
    EXPECT_EQ(SmartTime::FrameFixed(), 25);
    EXPECT_FLOAT_EQ(SmartTime::Current(), 30.5f * frameTime);
    EXPECT_FLOAT_EQ(SmartTime::DeltaFixed(), Time::physicsStep);
    EXPECT_FLOAT_EQ(SmartTime::GetClock("slow").Current(), SmartTime::Current() / 2);
    EXPECT_FLOAT_EQ(SmartTime::GetClock("slow").CurrentFixed(), 0.25f);
    EXPECT_EQ(SmartTime::GetClock("new").Current(), 0);
}

TEST_F(SmartTimeTest, FrameSkipPicksFramesOnBothSidesOfItsStart) {
    std::vector<int> third, once;
    for (int frame = 0; frame < 15; ++frame, Frames()) {
        // An interval of 3 picks the frames whose distance from frame 10 is a multiple of 3,
        // earlier ones too, such as 1 = 10 - 9. An interval of 0 picks frame 10 alone, and -1
        // picks every frame.
        if (SmartTime::FrameSkip(10, 3))
            third.push_back(frame);
        if (SmartTime::FrameSkip(10, 0))
            once.push_back(frame);
        EXPECT_TRUE(SmartTime::FrameSkip(10, -1));
    }
    EXPECT_EQ(third, (std::vector{1, 4, 7, 10, 13}));
    EXPECT_EQ(once, std::vector{10});
}

TEST_F(SmartTimeTest, AFadeStartsFromTheScaleReachedAndEndsExactly) {
    Clock clock;
    clock.TimeScaleFadeTo(0, 1);
    Wait(0.5f);
    EXPECT_NEAR(clock.timeScale, 0.5f, 0.02f);
    // The first fade has come to 0.5, so the second is halfway at (0.5 + 1.7) / 2 = 1.1. It then
    // stops on 1.7 exactly, though the frames run past its end.
    clock.TimeScaleFadeTo(1.7f, 1);
    Wait(0.5f);
    EXPECT_NEAR(clock.timeScale, 1.1f, 0.03f);
    Wait(0.6f);
    EXPECT_EQ(clock.timeScale, 1.7f);

    // With time stopped neither of these two fades moves the scale. One with no duration needs no
    // time and sets it at once.
    Time::SetScale(0);
    Frames();
    clock.TimeScaleFadeTo(3, -1);
    clock.TimeScaleFadeTo(4, 0.1f);
    Wait(1);
    EXPECT_EQ(clock.timeScale, 1.7f);
    clock.TimeScaleFadeTo(5, 0);
    EXPECT_EQ(clock.timeScale, 5);
}

TEST_F(SmartTimeTest, SettersFollowFadesWhileTheyRun) {
    Clock& clock = SmartTime::GetClock("crowd");
    clock.timeScale = 0.5f;
    SceneObject* fan = Build(R"(components:
        - Animator
        - ParticleSystem: {startSpeedMultiplier: 10}
        - AnimatorTimeScaleSetter: {clockName: crowd, animator: .}
        - ParticleSystemTimeScaleSetter: {clockName: crowd, particleSystem: .})");
    const auto speeds = [&] {
        const ParticleSystem& particles = *fan->GetComponent<ParticleSystem>();
        return Vec3(fan->GetComponent<Animator>()->speed, particles.simulationSpeed, particles.startSpeedMultiplier);
    };
    // A scale that is assigned does not reach the setters here, so they keep the 0.5 they started
    // with; a fade does reach them.
    clock.timeScale = 2;
    EXPECT_EQ(speeds(), Vec3(0.5f, 0.5f, 5));
    clock.TimeScaleFadeTo(0, 0);
    // An inactive object misses the fade to 4 and catches up when it is active again. The start
    // speed is 10 x 4 = 40, worked out from the original 10 and not from the 0 in between.
    fan->SetActive(false);
    clock.TimeScaleFadeTo(4, 0);
    EXPECT_EQ(speeds(), Vec3(0));
    fan->SetActive(true);
    EXPECT_EQ(speeds(), Vec3(4, 4, 40));
}

struct Height : Snapshot<Height> {
    Height(float at, float value) : value(value) { time = at; }
    Height LerpTo(const Height& to, float t) const override {
        // `t` is a time and not a fraction. Between {0.05, 5} and {0.1, 1} the time 0.075 is
        // halfway, which gives 3.
        return {t, Lerp(value, to.value, FromToPercent(*this, to, t))};
    }
    Height LerpFrom(const Height& from, float t) const override { return from.LerpTo(*this, t); }
    float value;
};

struct Replay : Timeline<Height> {
    using Timeline::snapshots;
    void Record(float time) override { snapshots.emplace_back(time, 10 * time); }
    void Play(const Height& snapshot) override { shown = snapshot.value; }
    float shown = -1;
};

TEST_F(SmartTimeTest, ATimelinePlaysBackWhatItRecorded) {
    Replay* replay = SceneObject::Create("Replay")->AddComponent<Replay>();
    EXPECT_FALSE(replay->GetSnapshotAt(0));
    replay->StartRecord();
    replay->StartPlay();
    Wait(0.9f);
    replay->StopRecord();
    EXPECT_EQ(replay->snapshots.size(), 5u);

    // At scale -1 playback runs back from the end of the recording: 0.9 - 0.5 = 0.4 s, where the
    // recorded value is 10 x 0.4 = 4.
    SmartTime::GetClock("").timeScale = -1;
    replay->StartPlay();
    Wait(0.5f);
    EXPECT_NEAR(replay->shown, 4, 1e-3);

    // Snapshots need not be evenly spaced. Times before the first or after the last give the value
    // at that end.
    replay->snapshots = {{0, 0}, {0.05f, 5}, {0.1f, 1}, {0.9f, 9}, {1, 0}};
    for (const Vec2 point : {Vec2(-1, 0), Vec2(0.075f, 3), Vec2(0.2f, 2), Vec2(0.8f, 8), Vec2(0.95f, 4.5f), Vec2(2, 0)})
        EXPECT_NEAR(replay->GetSnapshotAt(point.x)->value, point.y, 1e-4) << point.x;
}

} // namespace
} // namespace topsix
