/*
 * Tests the animator on a small box whose controllers are written in the tests, so that expected
 * heights can be worked out by hand. `Make` builds the box, frames move its time on, and `Posed`
 * samples the pose before an object is read. The tests cover the clips themselves, the way
 * triggers, fades, overlays and root motion act on them, and the messages for faulty content.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Describe.h"
#include "engine/render/scene/RenderScene.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace topsix {

// Counts in a parameter of the animator, so the controller that uses it must declare an integer
// named `entries`.
class CountEntries : public StateBehaviour {
    void OnStateEnter(Animator& animator) override {
        animator.SetInteger("entries", animator.GetInteger("entries") + 1);
    }

    REFLECT(CountEntries, StateBehaviour)
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public EngineTest {
protected:
    /// A box with a lid that rests at height 1, and two handles.
    void Make(const std::string& controller) {
        box = Build("{name: Box, children: [{name: Lid, position: [0, 1, 0]}, name: LeftHandle, name: RightHandle],"
                    " components: [Animator: {controller: {" +
                    controller + "}}]}");
        animator = box->GetComponent<Animator>();
    }
    void Play(const std::string& clip) { Make("states: {idle: {clip: {" + clip + "}}}"); }
    // Samples first, because passing frames alone do not move the objects.
    SceneObject& Posed(const char* name = "Lid") {
        animator->Sample();
        return *box->Find(name);
    }
    // Measured from the lid's rest, so a key of `{y: 2}` reads as 2 and an idle lid as 0.
    float Height() { return Posed().LocalPosition().y - 1; }

    SceneObject* box = nullptr;
    Animator* animator = nullptr;
};

// Both keys of `open` hold the same values, so a height between 0 and 2 or a `Push` between 0 and
// 1 can only come from a fade.
constexpr const char* opening = R"(
    triggers: [Open], bools: [Locked], floats: [Push],
    states: {
      idle: {},
      open: {on: Open and not Locked, fade: .2, then: idle,
             clip: {keys: {0: {Lid: {y: 2}, Push: 1}, 1: {Lid: {y: 2}, Push: 1}}}}})";

TEST_F(AnimatorTest, ClipsRunThroughTheirKeys) {
    // The looping row at 3.25 s is one loop of 1 s past 2.25, so it shows time 1.25, a quarter of
    // the way from 1 to 3: 1.5. With a lag of .5 the lid at 1 s is where it would be at 0.5 s.
    // Where no ease is named, the lid passes the key at 1 without stopping: a stop there would
    // give about 1.03 at 1.1 s, not 1.11.
    const struct {
        const char* clip;
        float time, height;
    } cases[] = {
        {"keys: {0: {}, 1: {Lid: {y: 2}, ease: Linear}}", 0.25f, 0.5f},
        {"keys: {0: {}, 1: {Lid: {y: 2}, ease: Linear}}", 3, 2},
        {"keys: {0: {}, 1: {Lid: {y: 1}, ease: OutBack}}", 0.6f, 1.1f},
        {"keys: {0: {}, 1: {Lid: {y: 1}}, 2: {Lid: {y: 1}}, 3: {}}", 1.3f, 1},
        {"keys: {0: {}, 1: {Lid: {y: 1}}, 2: {Lid: {y: 2}}}", 1.1f, 1.11f},
        {"loopFrom: 1, keys: {0: {}, 1: {Lid: {y: 1}}, 2: {Lid: {y: 3}, ease: Linear}}", 3.25f, 1.5f},
        {"poses: {lag: {Lid: .5}}, keys: {0: {}, 1: {Lid: {y: 2}, ease: Linear}}", 1, 1},
        {"keys: {0: {}, 9: {}}, waves: [{bone: Lid, by: {y: 2}, rate: 1}]", 0.75f, -2},
        {"keys: {0: {}, 9: {}}, waves: [{bone: Lid, by: {y: 2}, rate: 1, to: .5}]", 0.75f, 0},
    };
    for (const auto& [clip, time, height] : cases) {
        Play(clip);
        Wait(time);
        EXPECT_NEAR(Height(), height, 0.02f) << clip;
    }
}

TEST_F(AnimatorTest, PosesAreLaidOverEachOtherAndMirrored) {
    Play(R"(poses: {rest: {Lid: hide}, poses: {out: {RightHandle: [1, 2, 0]}, both: {EachHandle: {x: 5, z: 3}}}},
            keys: {0: {pose: both ~out, LeftHandle: {y: 7}}, 1: {Lid: show}})");
    // `~out` mirrors the right handle's (1, 2, 0) to (-1, 2, 0) on the left and lies over `both`,
    // whose x and z it replaces. The key's own `y: 7` comes last.
    EXPECT_EQ(Posed("LeftHandle").LocalPosition(), Vec3(-1, 7, 0));
    EXPECT_EQ(Posed("RightHandle").LocalPosition(), Vec3(5, 0, 3));
    // Hiding is a switch, not a shrinking: the scale is still 0 at 0.4 s and already 1 at 0.6 s.
    Wait(0.4f);
    EXPECT_EQ(Posed().LocalScale(), Vec3(0));
    Wait(0.2f);
    EXPECT_EQ(Posed().LocalScale(), Vec3(1));
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionWhichFadesPosesAndCurves) {
    Make(opening);
    animator->SetBool("Locked", true);
    // The trigger stays set for the whole second that the lock holds. Without that, unlocking
    // below would open nothing.
    animator->SetTrigger("Open");
    Wait(1);
    EXPECT_EQ(animator->StateName(), "idle");

    animator->SetBool("Locked", false);
    // About half of the .2 s fade: the lid is half way to 2 and the curve half way to 1.
    Frames(7);
    EXPECT_NEAR(Height(), 1, 0.01f);
    EXPECT_NEAR(animator->GetFloat("Push"), 0.5f, 0.01f);
    Wait(1.5f);
    EXPECT_EQ(animator->StateName(), "idle");
    EXPECT_EQ(Height(), 0);
    EXPECT_EQ(animator->GetFloat("Push"), 0);
}

TEST_F(AnimatorTest, MovesObjectsOnlyForDrawingAndOnlyAsFarAsItsClipsSay) {
    Play("keys: {0: {}, 1: {Lid: {y: 2}, ease: Linear}}");
    // At half speed the second below plays 0.5 s of the clip, which raises the lid by 1, from 1 to
    // 2.
    animator->speed = 0.5f;
    SceneObject* lid = box->Find("Lid");
    lid->SetLocalScale(3);
    Wait(1);
    // Game code still sees the lid at rest; the pose is laid on just before drawing.
    EXPECT_EQ(lid->LocalPosition().y, 1);
    PerRun<RenderScene>().onBeforeDraw.Invoke();
    EXPECT_NEAR(lid->LocalPosition().y, 2, 0.01f);
    // The clip names only y, so a scale set from outside must survive.
    EXPECT_EQ(lid->LocalScale(), Vec3(3));
}

TEST_F(AnimatorTest, SwitchingOffAndOnStartsAfresh) {
    Make(opening);
    animator->SetTrigger("Open");
    Wait(0.5f);
    EXPECT_EQ(Height(), 2);
    // Leaves a trigger waiting at the moment of switching off. If it were kept, the box would open
    // again within the frames below.
    animator->SetTrigger("Open");
    box->SetActive(false);
    box->SetActive(true);
    Frames(2);
    EXPECT_EQ(animator->StateName(), "idle");
    EXPECT_EQ(Height(), 0);
}

TEST_F(AnimatorTest, AnotherControllerFadesIn) {
    Play("base: {Lid: {y: 2}}, keys: {0: {}, 1: {}}");
    Assets::Provide("other", "states: {idle: {fade: .2}}");
    // The old clip holds the lid at 2 and the new one at rest, so half way through the fade the
    // height is 1.
    animator->SetController(Assets::Load<AnimatorController>("other"));
    Wait(0.1f);
    EXPECT_NEAR(Height(), 1, 0.01f);
    Wait(0.2f);
    EXPECT_EQ(Height(), 0);
}

TEST_F(AnimatorTest, OverlaysAddAndShareTriggersAndBehavioursHearOfEachEntry) {
    AddTypes<CountEntries>();
    Make(R"(triggers: [Up], integers: [entries],
            states: {idle: {}, up: {on: Up, behaviours: [type: CountEntries], clip: {base: {Lid: {y: 1}}, keys: {0: , 1: }}}},
            overlays: {more: {idle: {}, up: {on: Up, clip: {base: {Lid: {y: 2}}, keys: {0: , 1: }}}}})");
    // The second round fires while `up` is still playing, so the state must be entered again from
    // itself for `entries` to reach 2.
    for (int time = 0; time < 2; ++time) {
        animator->SetTrigger("Up");
        Wait(0.5f);
    }
    // One trigger moves both layers, and the overlay's 2 is added to the 1 below it.
    EXPECT_EQ(Height(), 3);
    EXPECT_EQ(animator->GetInteger("entries"), 2);
}

TEST_F(AnimatorTest, RootMotionAddsUpOverLoopsWhileItIsOn) {
    Play("loopFrom: 0, keys: {0: {}, 1: {travel: {z: 2}, ease: Linear}}");
    // Turned by 90 degrees, the box has its own z along the world's x, where the travel must show
    // up.
    box->SetLocalRotation(Euler({0, 90, 0}));
    Wait(0.7f);
    EXPECT_EQ(box->Position(), Vec3(0));
    animator->applyRootMotion = true;
    // 2.5 s at 2 units a second make 5. The clip starts over several times on the way, and no step
    // may be lost there. The 0.7 s before the switch do not count.
    Wait(2.5f);
    EXPECT_NEAR(box->Position().x, 5, 0.01f);
}

TEST_F(AnimatorTest, AnOffsetShiftsAClipThatIsAlreadyPlaying) {
    Make("floats: [Shift], states: {idle: {offset: Shift, clip: {loopFrom: 0, keys: {0: {}, 2: {Lid: {y: 2}, ease: "
         "Linear}}}}}");
    Wait(0.25f);
    animator->SetFloat("Shift", 0.5f);
    Wait(0.25f);
    // The offset is a share of the clip's length: .5 of 2 s adds 1 s to the 0.5 s played, and the
    // lid rises by 1 a second.
    EXPECT_NEAR(Height(), 1.5f, 0.01f);
}

TEST_F(AnimatorTest, LogsMissingParametersAndBones) {
    Make(opening);
    animator->SetTrigger("Close");
    // `Open` exists, but as a trigger, so asking for a float of that name fails as well.
    animator->SetFloat("Open", 1);
    Play("keys: {0: {}, 1: {Hinge: {y: 1}}}");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("no trigger \"Close\""), HasSubstr("no float \"Open\""), HasSubstr("Hinge")));
}

TEST_F(AnimatorTest, RefusesFaultyContent) {
    const std::pair<const char*, const char*> cases[] = {
        {"states: {first: {}}", "named idle"},
        {"states: {idle: {then: gone}}", "name of a state"},
        {"states: {idle: {on: Open}}", "no parameter \"Open\""},
        {"floats: [a], states: {idle: {on: a >= 1}}", "terms such as"},
        {"states: {idle: {clip: {keys: {0: {}}}}}", "two keys"},
        {"states: {idle: {clip: {keys: {0: {}, 2: {}, 1: {}}}}}", "a time after"},
        {"states: {idle: {clip: {loopFrom: 1, keys: {0: {}, 1: {}}}}}", "before the last"},
        {"states: {idle: {clip: {keys: {0: {}, 1: sit}}}}", "no pose named \"sit\""},
        {"states: {idle: {clip: {keys: {0: {}, 1: {Lid: {up: 1}}}}}}", "pitch, yaw"},
        {"states: {idle: {clip: {poses: {poses: {a: b, b: a}}, keys: {0: a, 1: a}}}}", "made from itself"},
    };
    for (const auto& [controller, message] : cases)
        EXPECT_THAT(DataErrorOf([&, controller = controller] { Make(controller); }), HasSubstr(message)) << controller;
}

} // namespace
} // namespace topsix
