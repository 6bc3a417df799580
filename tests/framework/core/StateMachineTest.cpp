/*
 * Checks three kinds of state machine: one that finds its handlers by name on an owner, one made
 * of components on a scene object, and one that raises events for nested state types. The handlers
 * add a word to a text and the tests compare the whole text, so a call that is missing, doubled or
 * out of order shows. Actions filed under a handler's name run inside that handler, which lets a
 * test switch or drop the machine halfway through a switch.
 */
#include "framework/core/states/StateMachineLite.h"

#include "engine/assets/Describe.h"
#include "engine/core/Time.h"
#include "framework/core/states/StateMachineComponent.h"
#include "framework/core/states/StateMachineEvent.h"
#include "support/FrameworkTest.h"

namespace topsix::StateCases {

enum class Phase { Idle, Intro, Game, Outro };
REFLECT_ENUM(Phase, Idle, Intro, Game, Outro)

struct Owner : Object {
    // Optional, so that a handler can destroy the machine with reset() while the machine is still
    // calling it.
    std::optional<StateMachineLite<Phase>> machine;
    std::string calls;
    /// Each runs inside the next handler whose name it is filed under.
    std::map<std::string, std::function<void()>> during;

    void Note(const std::string& name) {
        // The word is added before the action runs, so the calls of a nested switch come after it
        // in the text. extract() takes the entry out first, so an action runs once even if it
        // brings the same handler about again.
        calls += name + " ";
        if (const auto action = during.extract(name))
            action.mapped()();
    }
    void Idle_Start() { Note("+idle"); }
    void Intro_Start() { Note("+intro"); }
    void Intro_End() { Note("-intro"); }
    void Game_Start() { Note("+game"); }
    void Game_FixedUpdate() { Note("step"); }
    void Game_Update() { Note("frame"); }
    void Game_LateUpdate() { Note("late"); }
    void Game_End() { Note("-game"); }
    void Outro_Start() { Note("+outro"); }

    REFLECT(Owner, Object,
            METHODS(Idle_Start, Intro_Start, Intro_End, Game_Start, Game_FixedUpdate, Game_Update, Game_LateUpdate,
                    Game_End, Outro_Start))
};

struct WrongOwner : Object {
    // The int parameter makes the handler unfit. The machine refuses the owner on construction,
    // although it would start in Idle and not in Game.
    void Game_End(int) {}

    REFLECT(WrongOwner, Object, METHODS(Game_End))
};

class StateMachineTest : public FrameworkTest {
protected:
    StateMachineTest() {
        AddTypes<Owner, WrongOwner>();
        owner.machine.emplace(&owner, Phase::Intro);
    }
    // Empties the text as it returns it, so each expectation sees just the calls since the one
    // before.
    std::string Calls() { return std::exchange(owner.calls, ""); }

    Owner owner;
    std::optional<StateMachineLite<Phase>>& machine = owner.machine;
};

TEST_F(StateMachineTest, ASwitchEndsOneStateAndStartsTheNext) {
    // The wait lets the first state start. Setting the state that is already current then adds no
    // call and leaves its elapsed time at 0.5 s.
    Wait(0.5f);
    machine->SetState(Phase::Intro);
    EXPECT_EQ(Calls(), "+intro ");
    EXPECT_NEAR(machine->ElapsedTimeInState(), 0.5f, 1e-4);

    // During a switch State() already gives the new state while the old one's end handler runs,
    // and the elapsed time is back at 0 when the new one starts.
    owner.during["-intro"] = [&] { EXPECT_EQ(machine->State(), Phase::Game); };
    owner.during["+game"] = [&] { EXPECT_EQ(machine->ElapsedTimeInState(), 0); };
    machine->SetState(Phase::Game);
    EXPECT_EQ(Calls(), "-intro +game ");
    EXPECT_EQ(machine->PreviousState(), Phase::Intro);
}

TEST_F(StateMachineTest, TicksInScaledTimeUntilDestroyed) {
    // A frame of 1/60 s is shorter than the physics step of 0.02 s, so this one leaves enough time
    // over for the next frame to hold one step.
    Frames();
    machine->SetState(Phase::Game);
    Calls();
    Frames();
    // With time stopped the frame still brings "frame" and "late", but no "step", and the elapsed
    // time stays at one frame.
    Time::SetScale(0);
    Frames();
    EXPECT_EQ(Calls(), "step frame late frame late ");
    EXPECT_FLOAT_EQ(machine->ElapsedTimeInState(), frameTime);

    // Destroy ends the ticking and not the switching: the later SetState still calls both
    // handlers.
    machine->Destroy();
    Frames();
    machine->SetState(Phase::Outro);
    EXPECT_EQ(Calls(), "-game +outro ");
}

TEST_F(StateMachineTest, AHandlerMaySwitchOrDropTheMachine) {
    // Intro has not started yet, so the switch starts it, ends it and starts Game; the switch
    // asked for inside "+game" then follows.
    owner.during["+game"] = [&] { machine->SetState(Phase::Intro); };
    machine->SetState(Phase::Game);
    EXPECT_EQ(Calls(), "+intro -intro +game -game +intro ");

    // The switch asked for inside "-intro" takes the place of the one under way: Outro never
    // starts and Intro is not ended twice.
    owner.during["-intro"] = [&] { machine->SetState(Phase::Game); };
    machine->SetState(Phase::Outro);
    EXPECT_EQ(Calls(), "-intro +game ");

    // The machine goes away inside its own call. Outro must not start after that, nor may later
    // frames tick anything.
    owner.during["-game"] = [&] { machine.reset(); };
    machine->SetState(Phase::Outro);
    Frames(2);
    EXPECT_EQ(Calls(), "-game ");
}

TEST_F(StateMachineTest, AHandlerWithAnArgumentIsRefused) {
    WrongOwner wrong;
    EXPECT_THROW(StateMachineLite<Phase>(&wrong, Phase::Idle), std::logic_error);
}

struct Door : StateMachineComponent<Door> {};
struct Shut : State<Door> {};
struct Open : State<Door> {
    int frames = 0;
    void UpdateState() override { ++frames; }
};

TEST_F(StateMachineTest, TheComponentKindTicksTheCurrentOfItsObjectsStates) {
    SceneObject* object = SceneObject::Create("Door");
    Shut* shut = object->AddComponent<Shut>();
    Open* open = object->AddComponent<Open>();
    Door* door = object->AddComponent<Door>();
    Frames();
    door->SwitchToState(typeid(Open));
    Frames(2);
    // Enabling a state makes it the current one, so Open counts just the two frames before this
    // and not the next.
    shut->EnableState();
    Frames();
    EXPECT_EQ(open->frames, 2);
    EXPECT_FALSE(open->Activate());
    EXPECT_TRUE(shut->Activate());

    shut->DisableState();
    // Once removed, Open can't be entered by its type, and with Shut disabled no state is current.
    door->RemoveState(open);
    door->SwitchToState(typeid(Open));
    EXPECT_FALSE(door->CurrentState());
}

struct Show {
    struct Outro : StateMachineEvent<Show>::StateOf<Outro> {};
    struct Skipped : StateMachineEvent<Show>::StateOf<Skipped> {};
    struct Intro : StateMachineEvent<Show>::StateOf<Intro> {
        // Both hooks switch during a switch. Asking for Skipped ends Intro, and Intro's end asks
        // for Outro, which replaces Skipped before that starts.
        void OnStart() override { Context()->machine.SwitchToState<Skipped>(); }
        void OnEnd() override { Context()->machine.SwitchToState<Outro>(); }
    };
    struct NoState {};
    using NestedTypes = TypeList<Intro, Skipped, NoState, Outro>;

    StateMachineEvent<Show> machine{this};
};

TEST_F(StateMachineTest, TheEventKindRaisesEachEventOnceWhenHooksSwitch) {
    std::string heard;
    // The events belong to the state types and not to one machine, so listeners can be added
    // before a Show exists. `name` is copied because the parameter is gone by the time an event is
    // raised.
    const auto note = [&](EventBus::EventBusAction<>& event, const char* name) {
        event.AddListener({this, [&heard, name] { heard += name; }});
    };
    note(Show::Intro::OnStartEvent(), "+intro ");
    note(Show::Intro::OnEndEvent(), "-intro ");
    note(Show::Skipped::OnStartEvent(), "+skipped ");
    note(Show::Outro::OnStartEvent(), "+outro ");
    note(Show::Outro::OnUpdateEvent(), "frame ");

    Show show;
    show.machine.SwitchToState<Show::Intro>();
    Frames();
    show.machine.Destroy();
    Frames();
    EXPECT_EQ(heard, "+intro -intro +outro frame ");
}

} // namespace topsix::StateCases
