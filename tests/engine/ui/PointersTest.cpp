/*
 * Feeds finger and mouse events to the pointer system and checks which objects hear about them,
 * and in what order. Witness components turn each call they receive into a short note such as
 * "A.down", and the fixture strings the notes together. Queued events wait until a later touch or
 * frame, which lets several of them fall into one frame.
 */
#include "engine/ui/pointers/Pointers.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/pointers/Reach.h"
#include "engine/ui/widgets/Button.h"
#include "support/UiTest.h"

namespace topsix {
namespace {

struct Witness : Component {
    void Note(const std::string& what) { heard.Invoke(GetObject()->name + "." + what); }
    Callback<std::string> heard;
};

struct PressWitness : Witness, PressHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerCancel(const PointerEvent&) override { Note("cancel"); }
};

struct HoverWitness : Witness, HoverHandler {
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

struct DragWitness : Witness, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent& event) override { Note("drag" + std::to_string(RoundToInt(event.delta.x))); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

struct PointersTest : UiTest {
    static constexpr int mouse = platform::FingerEvent::mouse;
    const Vec2 onA{250, 1000}, onB{750, 1000}, onNothing{500, 100};

    PointersTest() {
        Show(R"(
  - name: Panel
    components: [CanvasGroup]
    children:
      - {name: A, rect: {position: [-250, 0], size: 200}, children: [{name: Face, components: [Graphic]}]}
      - {name: B, rect: {position: [250, 0], size: 200}, components: [Graphic]})");
        // A has no Graphic of its own. Hits land on its child Face and have to climb to the
        // handler on A.
        Watch<PressWitness>("A");
        Watch<PressWitness>("B");
    }

    template <class T>
    void Watch(std::string_view name) {
        Named(name).AddComponent<T>()->heard.Add({this, [this](const std::string& what) { notes += what + " "; }});
    }
    // Taking the notes also empties them, so each check sees what came since the one before.
    std::string Heard() { return std::exchange(notes, ""); }

    std::string notes;
};

TEST_F(PointersTest, OverlappingFingersWithinOneFrameKeepTheirOrder) {
    Queue(Phase::Down, onA, 0);
    Queue(Phase::Down, onB, 1);
    Queue(Phase::Up, onA, 0);
    Queue(Phase::Down, onA, 0);
    Queue(Phase::Up, onB, 1);
    // Finger 0 pressed A for the second time and lets go over B, so A hears an up without a click.
    Touch(Phase::Up, onB, 0);
    EXPECT_EQ(Heard(), "A.down B.down A.up A.click A.down B.up B.click A.up ");
}

TEST_F(PointersTest, ASlidingFingerEntersAndLeavesButReleasesWhatItPressed) {
    for (const char* name : {"A", "B", "Panel"})
        Watch<HoverWitness>(name);
    Touch(Phase::Down, onA);
    EXPECT_EQ(Heard(), "A.enter Panel.enter A.down ");
    Touch(Phase::Move, onB);
    // Panel holds both A and B, so sliding from one to the other does not leave it.
    EXPECT_EQ(Heard(), "A.exit B.enter ");
    EXPECT_TRUE(Pointers::IsOverUi(0));
    Touch(Phase::Up, onB);
    // The press belongs to A, so the up goes there although the finger is over B. Lifting a finger
    // also ends its hovering, unlike a mouse button.
    EXPECT_EQ(Heard(), "A.up B.exit Panel.exit ");
    EXPECT_FALSE(Pointers::IsOverUi(0));
}

TEST_F(PointersTest, TheMouseStaysAfterAClickAndNoticesWhatMovesUnderIt) {
    Watch<HoverWitness>("B");
    Touch(Phase::Hover, onB, mouse);
    Touch(Phase::Down, onB, mouse);
    Touch(Phase::Up, onB, mouse);
    EXPECT_EQ(Heard(), "B.enter B.down B.up B.click ");

    The<RectTransform>("B").SetAnchoredPosition({0, 0});
    // No pointer event arrives here. B now spans x 400 to 600 and has moved out from under the
    // mouse at 750.
    Frames();
    EXPECT_EQ(Heard(), "B.exit ");
    EXPECT_FALSE(Pointers::IsOverUi(mouse));
}

TEST_F(PointersTest, ADragBeyondTheThresholdTakesThePressAwayAndAdmitsOneFinger) {
    Watch<DragWitness>("Panel");
    Touch(Phase::Down, onA);
    Touch(Phase::Up, onA + Vec2(5, 0));
    EXPECT_EQ(Heard(), "A.down A.up A.click ");

    Touch(Phase::Down, onA);
    Queue(Phase::Move, onA + Vec2(30, 0));
    Touch(Phase::Move, onA + Vec2(32, 0));
    // The first drag carries the whole way since the press, including the part within the
    // threshold. The second move keeps its own delta of 2 although both fall into one frame.
    EXPECT_EQ(Heard(), "A.down A.cancel Panel.begin Panel.drag30 Panel.drag2 ");

    Touch(Phase::Down, onB, 1);
    Touch(Phase::Up, onB + Vec2(0, 500), 1);
    Touch(Phase::Up, onA + Vec2(32, 0));
    // Finger 0 is already dragging Panel, so finger 1 starts no second drag, and it lifts far
    // above B, so there is no click either. A hears nothing more, as its press was cancelled.
    EXPECT_EQ(Heard(), "B.down B.up Panel.end ");
}

TEST_F(PointersTest, CancellingAndPausingEndPressesAndDragsWithoutAClick) {
    Touch(Phase::Down, onA);
    Touch(Phase::Cancel, onA);
    EXPECT_EQ(Heard(), "A.down A.cancel ");

    Watch<DragWitness>("B");
    Touch(Phase::Down, onB);
    Touch(Phase::Move, onB + Vec2(50, 0));
    host.events.emplace_back(platform::LifeEvent::Pause);
    Frames();
    host.events.emplace_back(platform::LifeEvent::Resume);
    Touch(Phase::Up, onB);
    // B handles both the press and the drag, so the press survives the start of the drag and is
    // cancelled by the pause. The up after resuming finds nothing left to end.
    EXPECT_EQ(Heard(), "B.down B.begin B.drag50 B.cancel B.end ");
}

TEST_F(PointersTest, HandlersMayDestroySwitchOffAndThrow) {
    The<PressWitness>("A").heard.Add({this, [&](const std::string&) { Named("A").SetActive(false); }});
    Touch(Phase::Down, onA);
    Frames();
    Named("A").SetActive(true);
    Touch(Phase::Up, onA);
    // Switching A off ends its press without a note, and switching it on again does not bring the
    // press back.
    EXPECT_EQ(Heard(), "A.down ");

    Watch<HoverWitness>("Panel");
    Named("B").AddComponent<Button>()->onClick.Add({this, [&] {
                                                        screen->Destroy();
                                                        throw std::runtime_error("broken");
                                                    }});
    Queue(Phase::Down, onB);
    Queue(Phase::Up, onB);
    Tap(onB);
    // The click handler destroys the screen and then throws, yet Panel still hears its exit. The
    // tap that follows adds no notes and no second error.
    EXPECT_EQ(Heard(), "Panel.enter B.down B.up B.click Panel.exit ");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(Pointers::Selected());
}

TEST_F(PointersTest, APressSelectsTheWidgetOrNothing) {
    Named("A").AddComponent<Button>();
    Tap(onA);
    EXPECT_EQ(Pointers::Selected(), &Named("A"));
    Tap(onNothing);
    EXPECT_FALSE(Pointers::Selected());
}

TEST_F(PointersTest, TellsWhereAnObjectCanBeTappedOrWhyNot) {
    const auto obstacle = [&] { return Reach::ForTap(Named("A")).obstacle; };
    EXPECT_EQ(Reach::ForTap(Named("Face")).point, onA);
    EXPECT_EQ(Reach::ForDrag(Named("A")).obstacle, "inert");

    // The cover leaves a rim 25 wide around A, so there is still a point to tap. Doubled to 300,
    // it hides A completely.
    SceneObject* cover = Build("{name: Cover, rect: {position: [-250, 0], size: 150}, components: [Graphic]}", screen);
    Tap(Reach::ForTap(Named("A")).point.value());
    EXPECT_EQ(Heard(), "A.down A.up A.click ");
    cover->SetLocalScale(2);
    EXPECT_EQ(obstacle(), "covered by Screen/Cover");

    // Each obstacle from here on stays in place when the next is added, so the answers also fix
    // which one is named first: hidden before inert, and inert before out of reach.
    The<RectTransform>("A").SetAnchoredPosition({-700, 0});
    EXPECT_EQ(obstacle(), "out of reach");
    Named("A").AddComponent<Button>()->interactable = false;
    EXPECT_EQ(obstacle(), "inert");
    The<CanvasGroup>("Panel").alpha = 0;
    EXPECT_EQ(obstacle(), "hidden");
}

} // namespace
} // namespace topsix
