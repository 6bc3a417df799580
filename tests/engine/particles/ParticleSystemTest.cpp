/*
 * Runs particle systems for known times and compares the counts, places, speeds and colours of
 * their particles with values worked out by hand. Systems are built from YAML fields, often one
 * below another, because playing, pausing, stopping and simulation speed pass from a system to
 * those below it. Unless a test sets playOnEnable, nothing is emitted before Play is called.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace topsix {

class ParticleSystemTest : public EngineTest {
protected:
    // The fields go inside the component's braces, so they are written as a comma-separated list;
    // faulty ones raise a data error here.
    ParticleSystem* Make(const std::string& fields, SceneObject* parent = nullptr) {
        return Build("components: [ParticleSystem: {" + fields + "}]", parent)->GetComponent<ParticleSystem>();
    }
    static int Count(const ParticleSystem* system) { return system->Particles().size(); }
};

TEST_F(ParticleSystemTest, EmitsTheSameAtEveryFrameRate) {
    // Counts after 2.25 seconds, with lifetimes long enough that no particle is lost. A rate of 10
    // gives 22.5, so 22; bursts each 0.1 s fall at 0, 0.1 and so on to 2.2, so 23; prewarming by 2
    // s makes it 10 * 4.25 = 42.5, so 42.
    const std::pair<const char*, int> cases[] = {{"bursts: [[0, 5], [0.5, 2]]", 7},
                                                 {"rate: 10.5", 10},
                                                 {"rate: 10, loop: true", 22},
                                                 {"bursts: [[0, 1]], duration: 0.1, loop: true", 23},
                                                 {"rate: 10, loop: true, prewarm: 2", 42},
                                                 {"rate: 100, maxParticles: 30", 30}};
    // The same time in steps of 0.25 s and of 1/60 s; the long steps span several emissions each.
    for (const int frames : {9, 135}) {
        for (const auto& [fields, count] : cases) {
            const ParticleSystem* system = Make(std::string("playOnEnable: true, lifetime: 9, ") + fields);
            for (int frame = 0; frame < frames; ++frame)
                App().Frame(2.25f / frames);
            EXPECT_EQ(Count(system), count) << fields << " in " << frames << " frames";
        }
    }
}

TEST_F(ParticleSystemTest, GravityPullsDownInTheWorldAndDragLevelsItOff) {
    const std::string one = "playOnEnable: true, bursts: [[0, 1]], lifetime: 9, ";
    const ParticleSystem* thrown = Make(one + "emitter: {speed: 3}, motion: {gravity: 10}");
    // Turned upside down, the system throws its particle downward at 3, while gravity still pulls
    // down in the world. After one second that is -3 - 10 / 2 = -8. Particle positions are local,
    // hence the TransformPoint below.
    thrown->GetObject()->SetLocalRotation(AngleAxis(180, axisForward));
    const ParticleSystem* braked = Make(one + "motion: {gravity: 10, drag: 20}");
    Frames(60);
    EXPECT_NEAR(thrown->GetObject()->TransformPoint(thrown->Particles().at(0).position).y, -8, 0.01);
    // Drag balances gravity at a speed of 10 / 20 = 0.5.
    EXPECT_NEAR(braked->Particles().at(0).velocity.y, -0.5, 0.001);
}

TEST_F(ParticleSystemTest, PlayPauseAndStopReachTheSystemsBelow) {
    ParticleSystem* root = Make("");
    const ParticleSystem* child = Make("loop: true, rate: 20", root->GetObject());
    Frames(5);
    EXPECT_FALSE(root->IsPlaying());
    root->Play();
    Wait(0.5f);
    root->Pause();
    const float age = child->Particles().at(0).age;
    Wait(3);
    EXPECT_FALSE(root->IsPlaying());
    root->Play();
    Frames();
    // The 3 seconds of pause add nothing to the age; only the one frame after Play does.
    EXPECT_NEAR(child->Particles().at(0).age, age + frameTime, 1e-4);
    root->Stop();
    Wait(0.5f);
    // Stop ends the emission but lets living particles finish. The root has none itself, so it
    // counts as playing for as long as its child's last particles live: still so after 0.5 s, no
    // longer after 1.1 s.
    EXPECT_TRUE(root->IsPlaying());
    Wait(0.6f);
    EXPECT_FALSE(root->IsPlaying());
}

TEST_F(ParticleSystemTest, SpeedsMultiplyAndTheStartColourTintsOnlyNewParticles) {
    ParticleSystem* root = Make("simulationSpeed: 0.5");
    ParticleSystem* child = Make("bursts: [[0, 1]], emitter: {speed: 4}, look: {colors: ['#FF0']}", root->GetObject());
    Time::SetScale(0.5f);
    root->Play();
    Frames(60);
    // The root's simulation speed and the time scale both apply to the child: 4 * 0.5 * 0.5 = 1
    // unit in a second.
    EXPECT_NEAR(child->Particles().at(0).position.y, 1, 0.001);

    root->startColor = {0, 1, 1};
    child->startSpeedMultiplier = 2;
    root->Play();
    Frames();
    // The older particle keeps its yellow. The new one is yellow times the root's (0, 1, 1), which
    // is green, and starts at 4 * 2 = 8.
    EXPECT_EQ(child->Particles().at(0).color, (Color{1, 1, 0}));
    EXPECT_EQ(child->Particles().at(1).color, (Color{0, 1, 0}));
    EXPECT_NEAR(child->Particles().at(1).velocity.y, 8, 0.001);
}

TEST_F(ParticleSystemTest, SwitchingOffClearsAndSwitchingOnPlaysTheWholeEffect) {
    SceneObject* root = Make("playOnEnable: true")->GetObject();
    ParticleSystem* child = Make("bursts: [[0, 3]]", root);
    Frames();
    root->SetActive(false);
    // Playing below a switched-off root must emit nothing, neither now nor as extra particles once
    // the root is on again.
    child->Play();
    Frames();
    EXPECT_EQ(Count(child), 0);
    // The child lacks playOnEnable, so its 3 particles come from the root starting the whole
    // effect.
    root->SetActive(true);
    Frames();
    EXPECT_EQ(Count(child), 3);
    root->Destroy();
    // Frames go on after the destruction, so that anything still holding on to the systems would
    // show.
    Frames(2);
}

TEST_F(ParticleSystemTest, OffspringStartWhereAParticleEndsAndInItsColour) {
    SceneObject* rocket = Build(R"(
components:
  - ParticleSystem: {playOnEnable: true, bursts: [[0, 1]], emitter: {speed: 2}, look: {colors: ['#F00']}, offspring: [[Stars, 4]]}
children: [{name: Stars, position: [5, 0, 0], components: [ParticleSystem]}])");
    // The rocket rises at 2 for one second and ends at (0, 2, 0). The stars are then half a second
    // old, and a further second outlives them.
    Wait(1.5f);
    const ParticleSystem* stars = rocket->Find("Stars")->GetComponent<ParticleSystem>();
    ASSERT_EQ(Count(stars), 4);
    // Stars stands at x = 5, so its particles have to be converted from its own space to compare
    // them with where the rocket ended.
    EXPECT_LT(glm::distance(stars->GetObject()->TransformPoint(stars->Particles()[0].position), Vec3(0, 2, 0)), 0.05f);
    EXPECT_EQ(stars->Particles()[0].color, (Color{1, 0, 0}));
    Wait(1);
    EXPECT_EQ(Count(stars), 0);
}

TEST_F(ParticleSystemTest, RefusesValuesThatWouldHangOrNeverShow) {
    for (const char* fields : {"duration: 0", "lifetime: 0", "lifetime: [2, 1]", "bursts: [[1, 5]]",
                               "look: {colors: []}", "maxParticles: 1000000"})
        EXPECT_NE(DataErrorOf([&] { Make(fields); }), "") << fields;
}

TEST_F(ParticleSystemTest, EveryTemplatePlaysAndComesToRest) {
    for (const std::string& path : Assets::List("templates/particles")) {
        ParticleSystem* system = Build("use: " + path)->GetComponentInChildren<ParticleSystem>();
        ASSERT_TRUE(system) << path;
        system->Play();
        Wait(0.3f);
        system->Stop();
        // Shows that the template had emitted something by then, as a system without living
        // particles would be at rest right after Stop.
        EXPECT_TRUE(system->IsPlaying()) << path;
        Wait(20);
        EXPECT_FALSE(system->IsPlaying()) << path;
    }
}

} // namespace topsix
