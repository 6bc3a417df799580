/*
 * Plays the game's animator controllers on the cast's rig from short scripts of cues, then checks
 * their state graphs and clips as data. A script is cut at blanks, and its steps either set a
 * parameter, fire a trigger or wait for a state by name. The graph test walks the transitions
 * without playing them, so it also finds states that no script visits. The clip test samples
 * looping clips on both sides of the point where they start over.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <sstream>

namespace topsix {
namespace {

class ControllersTest : public EngineTest {
protected:
    Animator* Figure(const std::string& controller) {
        return Build("{use: cast/rig, with: {controller: " + controller + "}}")->GetComponent<Animator>();
    }

    // A script gives only a number, so the controller is asked which kind of parameter the name
    // belongs to. A name that is neither a bool nor an integer is set as a float.
    static void Set(Animator& animator, const std::string& name, int value) {
        using Kind = AnimatorParameter::Kind;
        if (animator.Controller()->Find(name, Kind::Bool) >= 0)
            animator.SetBool(name, value);
        else if (animator.Controller()->Find(name, Kind::Integer) >= 0)
            animator.SetInteger(name, value);
        else
            animator.SetFloat(name, static_cast<float>(value));
    }

    // Looks at the state before a frame passes, so a figure already there costs no time. With
    // `frameTime` as the limit the loop body runs once at most, which is what "at once" means in a
    // script.
    void ExpectComes(Animator& animator, const std::string& state, float seconds) {
        for (float waited = 0; waited < seconds && animator.StateName() != state; waited += frameTime)
            Frames();
        EXPECT_EQ(animator.StateName(), state);
    }

    /// The steps are `trigger`, `name=value`, `:state` (at once), `>state` (before long) and `.state` (still, later).
    void Play(const std::string& controller, const std::string& script) {
        SCOPED_TRACE(script);
        Animator& animator = *Figure("animations/" + controller);
        std::istringstream steps(script);
        for (std::string step; steps >> step;) {
            // The five seconds pass before the check below, which then allows one more frame. A
            // state that was entered and left again in that time fails.
            if (step[0] == '.')
                Wait(5);
            // The order of the tests matters: marks come first, then an equals sign, and what
            // remains is a trigger. `Forward=-2` is cut into the name `Forward` and the value -2.
            if (step[0] == ':' || step[0] == '>' || step[0] == '.')
                ExpectComes(animator, step.substr(1), step[0] == '>' ? 10 : frameTime);
            else if (const std::size_t sign = step.find('='); sign != std::string::npos)
                Set(animator, step.substr(0, sign), std::stoi(step.substr(sign + 1)));
            else
                animator.SetTrigger(step);
        }
        animator.GetObject()->Destroy();
    }
};

TEST_F(ControllersTest, FollowTheGamesCues) {
    // Rows for the same controller do not build on each other, as each gets a new figure. Those
    // that open with `defeat :defeat` try the next cue from that state instead of from the start.
    const std::pair<const char*, const char*> cases[] = {
        {"match", "button :press >idle Walk=1 :walk .walk Walk=0 :idle roundVictory :fistPump >pleased defeat .defeat"},
        {"match", "defeat :defeat victory :twirl >cheer run .run jump :jump >dance"},
        {"match", "defeat :defeat frozen .frozen"},
        {"match", "defeat :defeat falling .lava"},
        {"match", "defeat :defeat twister .tornado"},
        {"match", "defeat :defeat lookDown .soaked"},
        {"match", "defeat :defeat WreckingBallHit .knocked"},
        {"home", ":idle >stand Walk=1 :walk Walk=0 :idle"},
        {"tournament", "Walk=1 :walk Walk=0 :idle Clap ClapOffset=1 .clap"},
        {"face_off", "ReadyA .readyA ReadyB .readyB ReadyC .readyC"},
        {"popup", "Pop :point >idle Hint .hint Sad .sad Happy :happy >cheer"},
        {"showcase", "FallA .fallA FallB .fallB Land :land >idle Dance :warmUp >danceA Bought :bought >cheer"},
        {"showcase", "DanceDirect :danceA RandomDance=1 Dance :warmUp >danceB RandomDance=2 Dance :warmUp >danceC"},
        {"daily_challenge", "CycleOffset=1 Move=1 .run Move=0 :idle VictoryJump :cheer >idle VictoryDance :warmUp"},
        {"daily_challenge", "DieFire .burn DieDefault :collapse DieFire Move=1 .collapse"},
        {"spectator", "idle=-1 .idle idle=2 >clap idle=4 >idle >wave"},
        {"spectator", "moving=1 moveit :startle >eager Forward=-2 .run walk .walk Forward=0 :eager moving=0 :idle"},
        {"spectator", "moving=1 victory .cheer moving=0 :idle defeat :defeat >idle"},
        {"spectator", "victorytour victorytournum=1 .danceB victorytournum=-1 :idle"},
    };
    for (const auto& [controller, script] : cases)
        Play(controller, script);
}

TEST_F(ControllersTest, EveryStateCanBeReachedAndNoneEndsInAStandstillByMistake) {
    for (const char* name :
         {"match", "home", "tournament", "face_off", "popup", "showcase", "daily_challenge", "spectator"}) {
        const auto controller = Assets::Load<AnimatorController>(std::string("animations/") + name);
        // Holds the states found so far and serves as the queue of those still to be looked at.
        std::vector<const AnimatorState*> reached{controller->Starts().front()};
        // Goes by index because `push_back` may move the vector's storage, which would break an
        // iterator. The inner loops are not affected, since the transitions belong to the state
        // and not to this vector.
        for (std::size_t next = 0; next < reached.size(); ++next)
            for (const AnimatorState::Transition& transition : reached[next]->transitions)
                for (const AnimatorState* target : transition.targets)
                    if (std::ranges::count(reached, target) == 0)
                        reached.push_back(target);
        // A target is added only once, so a smaller number here means that some state has no path
        // from the start.
        EXPECT_EQ(reached.size(), controller->BodyStates().size()) << name;

        // One zero for each parameter: a condition that holds with these needs no cue from the
        // game.
        const std::vector<float> untouched(controller->Parameters().size());
        for (const AnimatorState* state : reached) {
            const auto leavesAtEnd = [&](const auto& transition) {
                return transition.condition.Holds(untouched, true);
            };
            // A state may loop, be marked as final or have a way out with no parameter set. One
            // with none of these would leave the figure standing at the end of its clip.
            EXPECT_TRUE(state->clip->loopFrom || state->final || std::ranges::any_of(state->transitions, leavesAtEnd))
                << name << ": " << state->name;
        }
    }
}

TEST_F(ControllersTest, EveryClipFitsTheRigAndLoopsWithoutAJump) {
    for (const std::string& path : Assets::List("animations/clips")) {
        // Puts the clip on the rig, so that the animator can log a bone the rig lacks. The figure
        // itself is not used further.
        Figure("{states: {idle: {clip: " + path + "}}}");
        const auto clip = Assets::Load<AnimationClip>(path);
        if (!clip->loopFrom)
            continue;
        for (const AnimationClip::Track& track : clip->Bones()) {
            // A track with a lag runs behind the clip and so starts over later by that much: with
            // a length of 2 and a lag of 0.1 the seam is at 2.1.
            const float seam = clip->Length() + track.lag;
            const BoneChannel::Values before = clip->Sample(track, seam - 1e-5f),
                                      after = clip->Sample(track, seam + 1e-5f);
            for (int channel = 0; channel < BoneChannel::count; ++channel) {
                // Angles are in degrees and may differ by more than the other channels.
                // `DeltaAngle` takes the short way round, so 359.95 against 0 is a difference of
                // 0.05.
                const bool isAngle = channel >= BoneChannel::pitch && channel <= BoneChannel::roll;
                EXPECT_NEAR(DeltaAngle(before[channel], after[channel]), 0, isAngle ? 0.1f : 0.001f)
                    << path << ": " << track.name;
            }
        }
    }
}

} // namespace
} // namespace topsix
