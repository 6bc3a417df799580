/*
 * Drives scene objects through whole frames and checks what comes of it: the order of hooks,
 * destruction, copies, templates, faulty data, scene loads, physics steps and transforms. A test
 * describes its objects in YAML for Build, advances the engine with Frames, and compares the
 * outcome. Witness components append their hooks to one Diary per run, and TakeDiary hands that
 * text over and empties it, so an expectation covers only what happened since the last take.
 * Errors thrown inside callbacks do not reach the test directly; it collects them with TakeErrors.
 */
#include "support/EngineTest.h"

#include "engine/assets/Describe.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

struct Diary {
    std::string text;
};

/// Writes each of its hooks into the diary.
struct Witness : Component {
    int order = 0;
    int points = 0;
    Handle<Witness> other;
    Callback<> onFrame, onDestroy;
    Template<Witness> spawn;

    void Score(int amount) { points += amount; }
    // Each entry ends in a space, which is why the expected diaries below end in one too.
    void Note(const char* hook) { PerRun<Diary>().text += GetObject()->name + "." + hook + " "; }
    int ExecutionOrder() const override { return order; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        Note("frame");
        onFrame.Invoke();
    }
    void OnAppPaused() override { Note("pause"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override {
        Note("destroy");
        onDestroy.Invoke();
    }

    // Data can reach only what is listed here. Note is left out of the methods, and the refusal of
    // "Witness.Note" below depends on that; onDestroy is left out of the fields and is filled from
    // code alone.
    REFLECT(Witness, Component, FIELDS(order, points, other, onFrame, spawn), METHODS(Score))
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { AddTypes<Witness>(); }

    static std::string TakeDiary() { return std::exchange(PerRun<Diary>().text, ""); }
    static Witness* WitnessAt(SceneObject* root, std::string_view path) {
        // The path must lead to an object, since the result of the search is used unchecked.
        return root->Search(path)->GetComponent<Witness>();
    }
};

TEST_F(SceneTest, HooksComeInOrderAndOnlyWhileActive) {
    SceneObject* a = Build(R"(
name: a
components: [Witness]
children:
  - {name: b, components: [{Witness: {order: -1}}]}
  - {name: c, active: false, components: [Witness]})");
    Frames();
    // The lower order goes first, so b with -1 precedes its parent a with 0. Create and enable
    // come as a pair for each object, while the first-frame and frame hooks each pass over both
    // objects in turn. The inactive c is not even created.
    EXPECT_EQ(TakeDiary(), "b.create b.on a.create a.on b.first a.first b.frame a.frame ");

    a->Find("b")->SetActive(false);
    a->Find("c")->SetActive(true);
    Frames();
    // Activation brings the create hook that c had missed. The disabled b keeps quiet after its
    // "off".
    EXPECT_EQ(TakeDiary(), "b.off c.create c.on c.first a.frame c.frame ");

    host.events = {platform::LifeEvent::Pause};
    Frames(2);
    // Two frames pass, yet neither adds a frame hook while the app is paused.
    EXPECT_EQ(TakeDiary(), "a.pause c.pause ");

    host.events = {platform::LifeEvent::Resume};
    a->Destroy();
    Frames();
    // Destroy takes effect late: a and c still get their frame hook before they go. The disable
    // hooks come before the destroy hooks, and b, already disabled, gets only the latter.
    EXPECT_EQ(TakeDiary(), "a.frame c.frame a.off c.off a.destroy b.destroy c.destroy ");
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAndOthersFromItsOwnCallbacks) {
    const Handle<Witness> first = Build("{name: a, components: [Witness]}")->GetComponent<Witness>();
    const Handle<Witness> second = Build("{name: b, components: [Witness]}")->GetComponent<Witness>();
    // Destroys the component and its object while that component's own callback is running, then
    // throws, so the frame has to survive both.
    first->onFrame.Add({first, [&] {
                            first->DestroyComponent();
                            first->GetObject()->Destroy();
                            throw std::runtime_error("oops");
                        }});
    first->onDestroy.Add({first, [&] {
                              // Adds a child to an object that is already being destroyed. The
                              // child must go down with it, hence the search for "late.destroy"
                              // and the object count of 0.
                              Build("{name: late, components: [Witness]}", first->GetObject());
                              second->GetObject()->Destroy();
                          }});
    Frames();
    EXPECT_THAT(TakeDiary(), testing::AllOf(testing::HasSubstr("b.frame"), testing::HasSubstr("late.destroy")));
    EXPECT_FALSE(first || second);
    EXPECT_THROW(first->Score(1), EmptyHandleError);
    EXPECT_EQ(Scenes::ObjectCount(), 0);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"oops"});
}

TEST_F(SceneTest, ReferencesInsideACopyPointIntoTheCopy) {
    // Outside lies beyond the copied Card, while Button refers to Card both as its parent ".." and
    // by name. The copy must redirect the second kind and leave the first alone.
    SceneObject* root = Build(R"yaml(
children:
  - {name: Outside, components: [Witness]}
  - name: Card
    components: [{Witness: {other: Outside}}]
    children: [{name: Button, components: [{Witness: {other: .., onFrame: ["Card:Witness.Score(2)", "Outside:Witness.Score(1)"]}}]}])yaml");
    SceneObject* copy = root->Find("Card")->Copy();
    // With the original silenced only the copied Button calls Score. Otherwise Outside would get a
    // point from both Buttons and end at 2 instead of 1.
    root->Find("Card")->SetActive(false);
    Frames();
    EXPECT_EQ(WitnessAt(copy, "Button")->other, copy->GetComponent<Witness>());
    EXPECT_EQ(copy->GetComponent<Witness>()->other, WitnessAt(root, "Outside"));
    EXPECT_EQ(copy->GetComponent<Witness>()->points, 2);
    EXPECT_EQ(WitnessAt(root, "Card")->points, 0);
    EXPECT_EQ(WitnessAt(root, "Outside")->points, 1);
}

TEST_F(SceneTest, ATemplateNeverRunsButItsCopiesDo) {
    Assets::Provide("coin", "{name: coin, components: [{Witness: {points: 7}}]}");
    // The maker is inactive, so it writes nothing into the diary, but it can still instantiate.
    // The count of 2 is the maker and the one coin; the template itself does not count.
    const Witness* maker = Build("{active: false, components: [{Witness: {spawn: coin}}]}")->GetComponent<Witness>();
    EXPECT_EQ(maker->spawn.Instantiate()->points, 7);
    Frames();
    EXPECT_EQ(TakeDiary(), "coin.create coin.on coin.first coin.frame ");
    EXPECT_EQ(Scenes::ObjectCount(), 2);
}

TEST_F(SceneTest, AFaultyObjectIsRefusedByLineAndLeavesNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"components: [Nobody]", "expected a class from the list of types"},
        {"components: [{Witness: {other: Ghost}}]", "expected the name of an object"},
        {"{components: [{Witness: {other: Bare}}], children: [{name: Bare}]}", "expected a Witness on Object/Bare"},
        {"components: [{Witness: {onFrame: Witness.Note}}]", "expected a method that Witness lists"},
        {"components: [{Witness: {onFrame: Witness.Score}}]", "this method needs a int"},
        {"components: [{Witness: {spawn: nowhere}}]", "expected the path of a file"},
        {"rect: {anchor: middle}", "expected one of center"},
        {"layer: 32", "expected a whole number from 0 to 31"},
    };
    for (const auto& [line, message] : cases)
        EXPECT_THAT(DataErrorOf([&, &line = line] { Build("\n" + line); }),
                    testing::StartsWith("test.yaml:2: " + message));
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(SceneTest, ALoadReplacesAllButTheKeptScene) {
    Assets::Provide("scenes/One",
                    "objects: [{name: a, components: [{Witness: {other: b}}]}, {name: b, components: [Witness]}]");
    Assets::Provide("scenes/Two", "objects: [{name: c}]");
    Scene& one = Scenes::LoadNow("One", Scenes::Mode::Replace);
    // Moves b out of One, so the replacing load below leaves it alive.
    Scenes::Kept().Adopt(*one.Roots()[1]);
    const Handle<Scene> extra = &Scenes::LoadNow("Two", Scenes::Mode::Additive);
    // These are a, the adopted b, and c from the additive scene.
    EXPECT_EQ(Scenes::ObjectCount(), 3);

    std::vector<Scene*> loaded;
    for (const char* name : {"Two", "Missing"})
        Scenes::Load(name, Scenes::Mode::Replace, {this, [&](Scene* scene) { loaded.push_back(scene); }});
    Frames();
    // The missing scene still gets its callback, with null, and leaves the scene loaded just
    // before it in place.
    EXPECT_EQ(loaded, (std::vector<Scene*>{&Scenes::Main(), nullptr}));
    EXPECT_FALSE(extra);
    EXPECT_THAT(Scenes::Roots(),
                testing::ElementsAre(testing::Field(&SceneObject::name, "b"), testing::Field(&SceneObject::name, "c")));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SceneTest, PhysicsStepsFollowScaledTimeAndALongFrameIsCut) {
    int steps = 0;
    App().On(FramePhase::Physics).Add({this, [&] { steps += Time::Delta() == Time::physicsStep; }});
    Time::SetScale(0.5f);
    App().Frame(10);
    EXPECT_FLOAT_EQ(Time::UnscaledNow(), 1.f / 3);
    // The ten seconds are cut to 1/3 s, and the scale of 0.5 makes that 1/6 s, in which 8 whole
    // steps fit. The lambda counts only steps during which Delta equals the physics step.
    EXPECT_EQ(steps, 8);
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPlace) {
    SceneObject* parent = Build("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}");
    SceneObject* child = Build("position: [0, 0, 1]", parent);
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0) and
    // moved by 1 to (3, 0, 0).
    EXPECT_LT(glm::distance(child->Position(), Vec3(3, 0, 0)), 1e-5f);
    child->SetParent(Build("{position: [0, 5, 0], rotation: [30, 0, 0], scale: 4}"), SceneObject::Keep::World);
    EXPECT_LT(glm::distance(child->Position(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child->Forward(), axisRight), 1e-5f);
    // Under a parent of scale 4 the child needs a local scale of 0.5 to stay at 2 in the world.
    EXPECT_EQ(child->WorldScale(), Vec3(2));
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    SceneObject* screen = Build(R"(
rect: {size: [1000, 2000], pivot: bottom-left}
children:
  - name: Bar
    rect: {anchor: top-edge, pivot: top, size: [0, 100], margin: [10, 0, 30, 0]}
    children: [{name: Fill}, {name: Dot, rect: {anchor: right, position: [-50, 0], size: 20}}])");
    // Resizing after the build shows that the children follow their anchors rather than the size
    // first given.
    screen->GetRect()->SetSize({500, 1000});
    // Bar hangs from the top edge, 100 high, with margins of 10 on the left and 30 on the right: x
    // from 10 to 470, y from 900 to 1000. Fill states no rect and takes the whole of Bar.
    EXPECT_EQ(screen->Search("Fill")->GetRect()->WorldRect(), (Rect{{10, 900}, {460, 100}}));
    SceneObject* dot = screen->Search("Dot");
    // The right anchor of Bar is at (470, 950), and -50 leads to 420. From the same anchor, (400,
    // 900) reads back as (-70, -50).
    EXPECT_EQ(dot->Position(), Vec3(420, 950, 0));
    dot->SetPosition({400, 900, 0});
    EXPECT_EQ(dot->GetRect()->AnchoredPosition(), Vec2(-70, -50));
}

} // namespace
} // namespace topsix
