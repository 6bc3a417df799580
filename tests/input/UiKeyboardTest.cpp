/*
 * Drives the on-screen keyboard by touches at the centres of its keys and by physical key events,
 * and checks the text, the caret and the panels that result. The fixture turns a layout name into
 * a shown, opened keyboard and finds a key by value or type, so that a touch can be aimed at it.
 * The last two tests build their own screen instead, one to generate panels on demand, the other
 * to wrap a copy of the keyboard in ManagedKeyboardUi. Key lookups walk the generated panels, so
 * those must exist before a tap.
 */
#include "input/keyboards/ui/UiKeyboard.h"
#include "engine/assets/Assets.h"
#include "engine/core/Utf.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "input/keyboards/ManagedKeyboardUi.h"
#include "input/keyboards/ui/Key.h"
#include "input/keyboards/ui/KeyZoom.h"
#include "input/keyboards/ui/Line.h"
#include "input/keyboards/ui/Panel.h"
#include "input/keyboards/ui/UiKeyboardRect.h"
#include "support/UiTest.h"

namespace topsix::UiKeyboards {
namespace {

using KeyEvent = platform::KeyEvent;

class UiKeyboardTest : public UiTest {
protected:
    void ShowKeyboard(const std::string& layout) {
        // Doubled braces are fmt's escape for literal ones; only the inner empty pair takes the
        // name. "english" gives [{use: keyboards/keyboard, with: {layout: keyboards/english}}].
        Show(fmt::format("[{{use: keyboards/keyboard, with: {{layout: keyboards/{}}}}}]", layout));
        Frames();
        Keyboard().Open("");
        Frames();
    }

    UiKeyboard& Keyboard() const { return The<UiKeyboard>("UiKeyboard"); }
    std::string Text() const { return Keyboard().Text(); }

    /// The key on display whose tap types `value`, or whose label it is.
    Key& KeyFor(std::string_view value) const {
        // Inactive panels are passed over, so the same value on another panel is not picked, and
        // among duplicates on display the first in line order wins. A missing key throws, which
        // ends the test at the lookup rather than at a later expectation.
        for (Panel* panel : Keyboard().Panels())
            if (panel->GetObject()->IsActive())
                for (Line* line : panel->Lines())
                    for (Key* key : line->Keys()) {
                        // Taking the front needs at least one default value on each key that is
                        // searched.
                        const KeyboardKeyDefinition& definition = key->KeyDefinition();
                        if (definition.keyTypeDefaultValues.front() == value ||
                            definition.displayTypeTextLabel == value)
                            return *key;
                    }
        throw std::runtime_error(fmt::format("no key for {}", value));
    }
    Key& KeyOfType(KeyboardKeyDefinition::KeyTypes type) const {
        // Indexes the panels by the current panel's number, so the list must reach that far. With
        // generateOnlyVisiblePanel it can hold one panel while the number is 1; use KeyFor there.
        for (Line* line : Keyboard().Panels().at(static_cast<std::size_t>(Keyboard().CurrentPanel()))->Lines())
            for (Key* key : line->Keys())
                if (key->KeyDefinition().keyType == type)
                    return *key;
        throw std::runtime_error("no such key");
    }
    Vec2 At(std::string_view value) const { return KeyFor(value).GetRect()->WorldRect().Center(); }

    void TapKey(std::string_view value) { Tap(At(value)); }
    void Press(std::string_view value, int finger = 0) { Touch(Phase::Down, At(value), finger); }
    void Release(std::string_view value, int finger = 0) { Touch(Phase::Up, At(value), finger); }

    // Queues the press, the typed text and the release before running a frame, so they arrive in
    // that order. The key is taken by value, and the press is already copied into the events when
    // down is cleared for the release.
    void Physical(KeyEvent key, const std::string& typed = "") {
        host.events.emplace_back(key);
        if (!typed.empty())
            host.events.emplace_back(platform::TextEvent{typed});
        key.down = false;
        host.events.emplace_back(key);
        Frames();
    }
    /// Keys of a US keyboard, by what they type there.
    void Keys(std::string_view typed) {
        for (char c : typed)
            Physical({.position = c}, std::string(1, c));
    }
};

TEST_F(UiKeyboardTest, TapsTypeInTheFrameOfTheKeyAndOpeningStartsOnTheLetters) {
    ShowKeyboard("english");
    Keyboard().Open("AB");
    // A Selection is a start and a length: the caret stands behind the two letters and nothing is
    // selected.
    EXPECT_EQ(Keyboard().GetSelection(), Selection(2, 0));
    Press("C");
    // The release types the letter, not the press.
    EXPECT_EQ(Text(), "AB");
    Release("C");
    EXPECT_EQ(Text(), "ABC");

    TapKey("123");
    TapKey("7");
    EXPECT_EQ(Text(), "ABC7");
    EXPECT_EQ(Keyboard().CurrentPanel(), 1);
    Keyboard().Close();
    // Closed on panel 1, the keyboard must come back on panel 0 with the new text in place of the
    // old.
    Keyboard().Open("X");
    EXPECT_EQ(Keyboard().CurrentPanel(), 0);

    TapKey(" ");
    TapKey("Y");
    // Selects the space in "X Y", so the next letter replaces it.
    Keyboard().SetSelection({1, 1});
    Touch(Phase::Down, KeyFor("A").GetRect()->WorldRect().Center());
    Touch(Phase::Up, KeyFor("A").GetRect()->WorldRect().Center());
    EXPECT_EQ(Text(), "XAY");
}

TEST_F(UiKeyboardTest, RightToLeftOpensWithTheCaretAtTheEnd) {
    ShowKeyboard("arabic");
    Keyboard().Open("abc");
    // In this layout positions count from the end of the text, so 0 lies behind "abc".
    EXPECT_EQ(Keyboard().GetSelection(), Selection(0, 0));
    TapKey("س");
    TapKey("ل");
    EXPECT_EQ(Text(), "abcسل");
    // One from the end lies between the two letters just typed, so the new one goes in before the
    // last.
    Keyboard().SetSelection({1, 0});
    TapKey("ا");
    EXPECT_EQ(Text(), "abcسال");
}

TEST_F(UiKeyboardTest, APressShowsThePopupAndAHoldItsAlternatives) {
    ShowKeyboard("english");
    Key& key = KeyFor("E");
    Press("E");
    EXPECT_TRUE(key.zoomBackgroundRectangle->GetObject()->IsActive());
    // The key's list also holds zooms that are not shown, so only active ones are counted: one for
    // the press, five once the hold has lasted.
    const auto shown = [&] {
        return std::ranges::count_if(key.KeyZooms(), [](KeyZoom* zoom) { return zoom->GetObject()->IsActive(); });
    };
    EXPECT_EQ(shown(), 1);
    Wait(0.5f);
    EXPECT_EQ(shown(), 5);
    // The alternative lies above the key, so the finger leaves the key to reach it, and the
    // release types what it has moved to.
    const Vec2 accent = key.KeyZooms()[2]->GetRect()->WorldRect().Center();
    EXPECT_GT(accent.y, key.GetRect()->WorldRect().Max().y);
    Touch(Phase::Move, accent);
    Touch(Phase::Up, accent);
    EXPECT_EQ(Text(), "È");
    EXPECT_FALSE(key.zoomBackgroundRectangle->GetObject()->IsActive());
    TapKey("E");
    EXPECT_EQ(Text(), "ÈE");
}

TEST_F(UiKeyboardTest, AHiddenFirstValueLeavesTheSecondToAHold) {
    Assets::Provide("keyboards/test", R"yaml(
use: keyboards/layout
addRemoveCharacterSettings: {type: UiKeyboards.AddRemoveCharacterSettings_Default}
panels: [{lines: [{keys: [{keyTypeDefaultValues: [e, é, è], hideDefaultDuringZoom: true}, {keyTypeDefaultValues: [x]}]}]}])yaml");
    ShowKeyboard("test");
    Key& key = KeyFor("e");
    const Vec2 home = At("e");
    // Presses, waits until the alternatives are out, slides through the path and lifts at its last
    // point; an empty path lifts where the finger went down.
    const auto hold = [&](std::vector<Vec2> path) {
        Touch(Phase::Down, home);
        Wait(0.5f);
        for (Vec2 point : path)
            Touch(Phase::Move, point);
        Touch(Phase::Up, path.empty() ? home : path.back());
    };
    TapKey("e");
    hold({});
    // The hidden e still takes index 0, so è is index 2.
    const Vec2 grave = key.KeyZooms()[2]->GetRect()->WorldRect().Center();
    hold({grave});
    // Back on the key the choice returns to é, the first value not hidden, so the four gestures
    // give e, é, è, é.
    hold({grave, home});
    EXPECT_EQ(Text(), "eéèé");
}

TEST_F(UiKeyboardTest, AHeldDeleteRepeatsAndItsReleaseDeletesNoMore) {
    ShowKeyboard("english");
    Keyboard().Open("ABCDEFGHIJKL");
    const Vec2 at = KeyOfType(KeyboardKeyDefinition::KeyTypes::Clear).GetRect()->WorldRect().Center();
    Touch(Phase::Down, at);
    // Repeating sets in between 0.4 and 0.6 seconds: all twelve letters stand at the first check,
    // nine to eleven at the second. The range leaves room for the frame on which a repeat falls.
    Wait(0.4f);
    EXPECT_EQ(Text(), "ABCDEFGHIJKL");
    Wait(0.2f);
    const std::size_t held = Text().size();
    EXPECT_LT(held, 12u);
    EXPECT_GT(held, 8u);
    // Lifting after repeats must not count as a tap of its own; the fresh tap below takes exactly
    // one letter.
    Touch(Phase::Up, at);
    EXPECT_EQ(Text().size(), held);
    Tap(at);
    EXPECT_EQ(Text().size(), held - 1);
}

TEST_F(UiKeyboardTest, OverlappingThumbsAndThirtyLettersASecondLoseAndReorderNothing) {
    ShowKeyboard("english");
    Press("A", 0);
    Press("B", 1);
    Release("A", 0);
    Release("B", 1);
    Press("C", 0);
    Press("D", 1);
    // D goes up before C, yet the text keeps the order in which they went down.
    Release("D", 1);
    Release("C", 0);
    Press("L", 0);
    Press("L", 1);
    Release("L", 1);
    Release("L", 0);
    EXPECT_EQ(Text(), "ABCDLL");

    // Two letters a frame at sixty frames a second, each held for three frames by one of two thumbs.
    const std::string sentence = "THEQUICKBROWNFOXJUMPSOVERTHELAZYDOG";
    Keyboard().Open("");
    std::vector<std::pair<int, std::string>> held;
    // The extra passes leave time to lift the last finger once the sentence has run out.
    for (std::size_t i = 0; i < sentence.size() + 3; ++i) {
        if (i < sentence.size()) {
            const std::string letter(1, sentence[i]);
            Queue(Phase::Down, At(letter), static_cast<int>(i % 2));
            held.emplace_back(static_cast<int>(i % 2), letter);
        }
        // A letter is lifted only after the next has gone down, so presses overlap; past the end
        // the last one is lifted alone.
        if (held.size() > 1 || (i >= sentence.size() && !held.empty())) {
            Queue(Phase::Up, At(held.front().second), held.front().first);
            held.erase(held.begin());
        }
        Frames(2);
        // The newest letter is still held and therefore missing: after i = 1 the text is "T". From
        // i = 35, the sentence's length, nothing is held and all 35 letters must be there.
        EXPECT_EQ(Text(), sentence.substr(0, std::min(i + (i < sentence.size() ? 0 : 1), sentence.size())))
            << "after letter " << i;
    }
    EXPECT_EQ(Text(), sentence);
}

TEST_F(UiKeyboardTest, ThePhysicalKeyboardTypesThroughTheLayout) {
    ShowKeyboard("english");
    int submits = 0;
    Keyboard().AddOnSubmit({this, [&] { ++submits; }});
    Keys("hi");
    Physical({.key = KeyEvent::Key::Backspace});
    Physical({.key = KeyEvent::Key::Return});
    // Return submits without changing the text, so "hi" less the Backspace leaves "h".
    EXPECT_EQ(Text(), "h");
    EXPECT_EQ(submits, 1);

    const std::pair<std::string, std::string> byPosition[] = {
        {"korean", "안녕하세요"}, {"russian", "ПРИВЕТ"}, {"arabic", "السلام"}};
    // What a US keyboard would type at the same key positions. In Korean twelve letters combine
    // into five syllables: d, k, s make 안 and s, u, d make 녕.
    const std::string typed[] = {"dkssudgktpdy", "ghbdtn", "hgsghl"};
    for (std::size_t i = 0; i < std::size(byPosition); ++i) {
        Keyboard().Close();
        Keyboard().SetKeyboardSettings(Assets::Load<KeyboardSettings>("keyboards/" + byPosition[i].first));
        Keyboard().Open("");
        Keys(typed[i]);
        EXPECT_EQ(Text(), byPosition[i].second);
    }
    // Text that a keyboard of that script types comes as it is.
    Physical({}, "ب");
    EXPECT_EQ(Text(), "السلامب");
    Keyboard().Close();
    // A closed keyboard ignores physical keys and keeps the text it had.
    Keys("x");
    EXPECT_EQ(Text(), "السلامب");
}

TEST_F(UiKeyboardTest, TheAreaIsMeasuredInCentimetresAndADensityOfZeroFallsBack) {
    host.display = {1080, 2340, {}, 420};
    ShowKeyboard("english");
    // Two thirds of the width, 1080 * 2 / 3 = 720, is less than 7 cm at 420 dots an inch, about
    // 1157, so the share decides.
    EXPECT_NEAR(Keyboard().Height(), 720, 1);
    // Ten keys divide what 11 * 11 = 121 pixels of spacing leave of the width, 95.9 each.
    EXPECT_NEAR(KeyFor("Q").GetRect()->Size().x, (1080 - 11 * 11) / 10.f, 0.6f);
    host.display.dotsPerInch = 0;
    Frames();
    Keyboard().uiKeyboardRect->MarkLayoutDirty();
    Frames();
    // 7 cm, the most, at 160 dots an inch.
    EXPECT_NEAR(Keyboard().Height(), 441, 1);
}

TEST_F(UiKeyboardTest, EveryShippedLayoutMakesItsPanels) {
    ShowKeyboard("english");
    for (std::string_view name :
         {"english", "french", "german", "spanish", "portuguese", "russian", "korean", "arabic"}) {
        const Ref<KeyboardSettings> layout = Assets::Load<KeyboardSettings>(fmt::format("keyboards/{}", name));
        Keyboard().SetKeyboardSettings(layout);
        Keyboard().Open("");
        Frames();
        EXPECT_EQ(Keyboard().Panels().size(), layout->panels.size()) << name;
        // No expectation follows a switch: each panel just has to come up without throwing.
        for (std::size_t panel = 0; panel < layout->panels.size(); ++panel)
            Keyboard().SwitchPanel(static_cast<int>(panel));
    }
    Keyboard().Generate(false);
    EXPECT_TRUE(WasLogged("Keyboard already generated"));
}

TEST_F(UiKeyboardTest, OnDemandOnlyThePanelOnDisplayExists) {
    Show("[{use: keyboards/keyboard, with: {layout: keyboards/english}, components: "
         "[UiKeyboards.UiKeyboard: {generateOnlyVisiblePanel: true}]}]");
    EXPECT_TRUE(Keyboard().Panels().empty());
    Keyboard().Open("");
    Frames();
    TapKey("A");
    TapKey("123");
    // Panel 1 has replaced panel 0, so the list has one entry while CurrentPanel still gives the
    // number within the layout.
    ASSERT_EQ(Keyboard().Panels().size(), 1u);
    EXPECT_EQ(Keyboard().CurrentPanel(), 1);
    TapKey("1");
    EXPECT_EQ(Text(), "A1");
    Keyboard().Close();
    EXPECT_TRUE(Keyboard().Panels().empty());
}

TEST_F(UiKeyboardTest, TheBackEndOwnsItsCopyAndLatchesHalfASecondAfterOpening) {
    Show("[{use: keyboards/keyboard, name: Template}]");
    const auto& keyboardTemplate = The<UiKeyboard>("Template");
    auto backEnd = std::make_unique<ManagedKeyboardUi>(keyboardTemplate, screen.Get(),
                                                       Assets::Load<KeyboardSettings>("keyboards/english"));
    Frames();
    int latched = 0, submits = 0;
    backEnd->onSubmit.Add({this, [&] { ++submits; }});
    // Registered before opening, the callback is held until the keyboard has been open for about
    // half a second: not run at 0.4, run once by 0.6.
    backEnd->WhenTotallyOpened({this, [&] { ++latched; }});
    backEnd->Open(nullptr, "abc");
    EXPECT_EQ(backEnd->Text(), "abc");
    EXPECT_EQ(backEnd->GetSelection(), Selection(3, 0));
    EXPECT_EQ(backEnd->Height(), RoundToInt(backEnd->Keyboard().Height()));
    Wait(0.4f);
    EXPECT_EQ(latched, 0);
    Wait(0.2f);
    EXPECT_EQ(latched, 1);
    // The keyboard is fully open by now, so this callback runs at once.
    backEnd->WhenTotallyOpened({this, [&] { ++latched; }});
    EXPECT_EQ(latched, 2);

    backEnd->Close();
    backEnd->Open(nullptr, "");
    // Closing drops a callback that is still waiting; had it run, the count would be 12 instead of
    // 2.
    backEnd->WhenTotallyOpened({this, [&] { latched += 10; }});
    backEnd->Close();
    Wait(1);
    EXPECT_EQ(latched, 2);

    backEnd->Open(nullptr, "");
    Frames();
    Tap(backEnd->Keyboard().Panels().front()->Lines().back()->Keys().back()->GetRect()->WorldRect().Center());
    EXPECT_EQ(submits, 1);

    backEnd->Close();
    backEnd->Destroy();
    Frames();
    // The one keyboard left is the template; the back-end's copy went with Destroy.
    EXPECT_EQ(Scenes::FindAll<UiKeyboard>(true).size(), 1u);
}

} // namespace
} // namespace topsix::UiKeyboards
