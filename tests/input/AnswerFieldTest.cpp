/*
 * Runs the same answer-field tests over three keyboard back-ends, each with a scene of its own.
 * Keys, text and fingers are put into the host's event queue and take effect only when frames run;
 * Settle gives the back-end that answers by messages time to do so. A test then compares the
 * field's text, the back-end's state and the Submitted label, which shows a running number and the
 * last answer. Where the back-ends differ, the test asks GetParam.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/Graphic.h"
#include "framework/localization/Localization.h"
#include "input/keyboards/KeyboardManager.h"
#include "input/keyboards/ManagedKeyboardUi.h"
#include "input/keyboards/fields/InputFieldPreview.h"
#include "input/keyboards/fields/ManagedKeyboardInputField.h"
#include "input/keyboards/ui/UiKeyboard.h"
#include "support/FrameworkTest.h"

namespace topsix {
namespace {

using Key = platform::KeyEvent::Key;

/// The test scene's answer field, over the back-end of the type given.
class AnswerFieldTest : public FrameworkTest, public testing::WithParamInterface<KeyboardTypes> {
protected:
    AnswerFieldTest() {
        host.display = {1080, 2340, {}, 420};
        // The scene decides which back-end the field gets, so the parameter is turned into a scene
        // name before loading.
        const char* scene = GetParam() == KeyboardTypes::Ui       ? "KeyboardField"
                            : GetParam() == KeyboardTypes::Engine ? "KeyboardFieldSystem"
                                                                  : "KeyboardFieldPlugin";
        Scenes::LoadNow(scene, Scenes::Mode::Replace);
        // Lets the scene start up; the tests count on a field that is already active, with its
        // keyboard open.
        Frames(3);
    }

    template <class T>
    T& The(std::string_view path) const {
        // Paths start at the object that carries the InputFieldPreview, so a scene must hold one.
        SceneObject* screen = Scenes::FindAll<InputFieldPreview>().front()->GetObject();
        return *Handle(Handle(screen->Search(path))->template GetComponent<T>());
    }
    void Tap(Vec2 point) {
        using Phase = platform::FingerEvent::Phase;
        host.events.emplace_back(platform::FingerEvent{.phase = Phase::Down, .x = point.x, .y = point.y});
        // Pressing and lifting go into separate frames, so the field sees the finger down before
        // it is gone.
        Frames();
        host.events.emplace_back(platform::FingerEvent{.phase = Phase::Up, .x = point.x, .y = point.y});
        Frames();
    }
    ManagedKeyboardInputField& Field() const { return The<ManagedKeyboardInputField>("Field/Face/Answer"); }
    // Asked for anew at each call, because a change of locale can replace the keyboard. A test
    // should not hold on to the reference across one.
    ManagedKeyboard& Backend() const { return *KeyboardManager::Existing()->ManagedKeyboard(); }
    std::string Submitted() const { return The<Label>("Submitted").Text(); }

    void Type(const std::string& text) { host.events.emplace_back(platform::TextEvent{text}); }
    void Press(Key key, bool repeat = false) {
        host.events.emplace_back(platform::KeyEvent{.key = key, .repeat = repeat});
        // A repeat comes while the key is held, so it sends no release.
        if (!repeat)
            host.events.emplace_back(platform::KeyEvent{.key = key, .down = false});
    }
    /// Lets messages of the native side come back.
    void Settle() { Frames(5); }
};

TEST_P(AnswerFieldTest, TypesEditsInTheMiddleAndSubmitsOnce) {
    EXPECT_TRUE(Field().IsActive());
    EXPECT_TRUE(Backend().IsOpened());
    Type("cafe");
    Settle();
    EXPECT_EQ(Field().text(), "cafe");
    // A tap puts the field's caret there, and the field hands it to the keyboard.
    const Label& label = The<Label>("Field/Face/Answer/Typed");
    // Finds the middle of the caret before the third letter in the label's layout and turns it
    // into a point on the screen.
    Tap(Vec2(label.GetObject()->TransformPoint(Vec3(label.GetLayout().CaretAt(2).Center(), 0))));
    Settle();
    EXPECT_EQ(Field().CaretPosition(), 2);
    Type("X");
    Settle();
    EXPECT_EQ(Field().text(), "caXfe");
    // Held Backspace: one press and its repeats.
    host.events.emplace_back(platform::KeyEvent{.key = Key::Backspace});
    // Together with the press this makes three deletions. The caret stands after the X of caXfe,
    // so X, a and c go and fe is left.
    for (int i = 0; i < 2; ++i)
        host.events.emplace_back(platform::KeyEvent{.key = Key::Backspace, .repeat = true});
    host.events.emplace_back(platform::KeyEvent{.key = Key::Backspace, .down = false});
    Settle();
    EXPECT_EQ(Field().text(), "fe");
    Press(Key::Return);
    Settle();
    EXPECT_EQ(Submitted(), "1: fe");
    EXPECT_EQ(Field().text(), "");
    // More frames with no further key: a second submit would show a 2 here.
    Settle();
    EXPECT_EQ(Submitted(), "1: fe");
}

TEST_P(AnswerFieldTest, ADragSelectsWhatTheNextLetterReplacesAndGoesOnBeyondTheEdge) {
    using Phase = platform::FingerEvent::Phase;
    const Label& label = The<Label>("Field/Face/Answer/Typed");
    const auto at = [&](int position) {
        return Vec2(label.GetObject()->TransformPoint(Vec3(label.GetLayout().CaretAt(position).Center(), 0)));
    };
    // Moves in one step and then keeps the finger down for the time given, which lets a selection
    // go on growing beyond the edge.
    const auto drag = [&](Vec2 from, Vec2 to, float held) {
        host.events.emplace_back(platform::FingerEvent{.phase = Phase::Down, .x = from.x, .y = from.y});
        Frames();
        host.events.emplace_back(platform::FingerEvent{.phase = Phase::Move, .x = to.x, .y = to.y});
        Frames();
        Wait(held);
        host.events.emplace_back(platform::FingerEvent{.phase = Phase::Up, .x = to.x, .y = to.y});
        Settle();
    };
    Type("cafe");
    Settle();
    drag(at(1), at(3), 0);
    // A start and a length, not two ends: from 1 to 3 covers the two letters that X then replaces.
    EXPECT_EQ(Backend().GetSelection(), (Selection{1, 2}));
    EXPECT_TRUE(The<Graphic>("Field/Face/Answer/Selection").GetObject()->IsActive());
    Type("X");
    Settle();
    EXPECT_EQ(Field().text(), "cXe");
    EXPECT_FALSE(The<Graphic>("Field/Face/Answer/Selection").GetObject()->IsActive());
    // Held past the label's right edge, the selection takes a letter every twentieth of a second, up to the end.
    const Vec2 beyond = Vec2(label.GetObject()->TransformPoint(
        Vec3(label.GetRect()->LocalRect().Max().x + 60, label.GetRect()->LocalRect().Center().y, 0)));
    // 0.3 s would be enough for about six letters, but only two follow position 1 in cXe. The
    // selection stops at the end, and Y replaces both.
    drag(at(1), beyond, 0.3f);
    Type("Y");
    Settle();
    EXPECT_EQ(Field().text(), "cY");
}

TEST_P(AnswerFieldTest, LettersAroundASubmitInOneFrameSplitBetweenTwoAnswers) {
    // All of this is queued before a frame runs, so the order of events alone decides which
    // letters belong to the first answer. Those after Return must neither join it nor be lost when
    // the field is emptied.
    Type("ab");
    Press(Key::Return);
    Type("cd");
    Settle();
    EXPECT_EQ(Submitted(), "1: ab");
    EXPECT_EQ(Field().text(), "cd");
}

TEST_P(AnswerFieldTest, AChangeOfLocaleWhileOpenKeepsTheText) {
    Type("hi");
    Settle();
    // Kept only to compare addresses below, not to be used after the change.
    const ManagedKeyboard* before = &Backend();
    Localization& localization = *Localization::Instance();
    localization.SetLocale(localization.FindLocal("ko", ""));
    Settle();
    EXPECT_TRUE(Backend().IsOpened());
    // A keyboard built anew has to be tied to the same field again.
    EXPECT_EQ(Backend().GetManagedKeyboardInputField(), &Field());
    // Only the game's own keyboard is built anew, with the new locale's layout.
    EXPECT_EQ(&Backend() == before, GetParam() != KeyboardTypes::Ui);
    // Typing on shows that the open keyboard still holds hi and adds to it.
    Type("!");
    Press(Key::Return);
    Settle();
    EXPECT_EQ(Submitted(), "1: hi!");
    if (GetParam() == KeyboardTypes::Ui) {
        // The cast holds for the Ui back-end alone, hence the condition around it.
        EXPECT_EQ(static_cast<ManagedKeyboardUi&>(Backend()).Keyboard().GetKeyboardSettings(),
                  Assets::Load<UiKeyboards::KeyboardSettings>("keyboards/korean"));
    }
}

TEST_P(AnswerFieldTest, AFieldMadeInertAndPutAwayClosesItsKeyboard) {
    Type("ab");
    Settle();
    // The field is made inert first and put away while in that state; its keyboard must close all
    // the same, and a later Return must submit nothing.
    Field().interactable = false;
    Field().DeactivateInputField();
    Settle();
    EXPECT_FALSE(Field().IsActive());
    EXPECT_FALSE(Backend().IsOpened());
    Press(Key::Return);
    Settle();
    EXPECT_EQ(Submitted(), "");
}

TEST_P(AnswerFieldTest, LatchesOnceOpenAndDropsWhatWaitsOnAClose) {
    int latched = 0;
    Backend().Close();
    // Registered while the keyboard is closed, and dropped when the field is put away below. If it
    // were kept, both callbacks would run and the count would be 2.
    Backend().WhenTotallyOpened({&Field(), [&] { ++latched; }});
    Field().DeactivateInputField();
    Field().ActivateInputField(true);
    Frames();
    Backend().WhenTotallyOpened({&Field(), [&] { ++latched; }});
    Wait(1.2f);
    EXPECT_EQ(latched, 1);
    // The keyboard is fully open by now, so this one runs within the call: 1 and 10 make 11.
    Backend().WhenTotallyOpened({&Field(), [&] { latched += 10; }});
    EXPECT_EQ(latched, 11);
}

TEST_P(AnswerFieldTest, CleansWhatItIsGivenAndCutsNoPairInTwo) {
    struct Case {
        const char* given;
        int limit;
        const char* kept;
    };
    // The limit counts UTF-16 units, of which the emoji takes two, and 0 means no limit. Within 2
    // only half of the emoji would fit, so it is left out whole; within 3 it stays and the b goes.
    // Tabs and line breaks are removed before counting, which is why a, tab and b within 2 still
    // keep both letters.
    const Case cases[] = {
        {"a\tb\nc", 0, "abc"},
        {"a\tb\nc", 2, "ab"},
        {"a\U0001F600b", 2, "a"},
        {"a\U0001F600b", 3, "a\U0001F600"},
    };
    for (const Case& each : cases) {
        // Set before the text, so that the new limit is in force when the text arrives.
        Field().SetCharacterLimit(each.limit);
        Field().SetText(each.given);
        Settle();
        EXPECT_EQ(Field().text(), each.kept) << each.given << " within " << each.limit;
        // The back-end must hold the shortened text too, or the next letter would be added to a
        // different one.
        EXPECT_EQ(Backend().Text(), each.kept) << each.given << " within " << each.limit;
    }
    // A caret that a new text would leave inside a pair moves before it.
    Field().SetCharacterLimit(0);
    // Starts from an empty field and types, because that leaves the caret at 2, after the second
    // letter.
    Field().SetText("");
    Settle();
    Type("ab");
    Settle();
    ASSERT_EQ(Field().CaretPosition(), 2);
    Field().SetText("a\U0001F600");
    // The new text is three units long, and 2 lies between the halves of the emoji, so both ends
    // of the selection go back to 1. This is checked without a frame in between.
    EXPECT_EQ(Field().CaretPosition(), 1);
    EXPECT_EQ(Field().CaretSelectPosition(), 1);
}

TEST_P(AnswerFieldTest, ThirtyLettersASecondEachShowByTheNextFrameInOrder) {
    // Through the native view a letter makes a round trip and shows in the next frame; otherwise in its own.
    const int frames = GetParam() == KeyboardTypes::MobileInput ? 2 : 1;
    std::string typed;
    // Two frames a letter at 60 frames a second.
    for (char letter = 'a'; letter < 'a' + 30; ++letter) {
        // Thirty characters from a run past z up to the tilde, code 126, so a few signs are typed
        // as well as letters.
        Type(std::string(1, letter));
        typed += letter;
        Frames(frames);
        EXPECT_EQ(The<Label>("Field/Face/Answer/Typed").Text(), typed);
        // Fills up to two frames a letter: one more where the letter showed at once, none where it
        // took both.
        Frames(2 - frames);
    }
}

// Each test above runs once for each of the three types.
INSTANTIATE_TEST_SUITE_P(EachBackEnd, AnswerFieldTest,
                         testing::Values(KeyboardTypes::Ui, KeyboardTypes::Engine, KeyboardTypes::MobileInput),
                         [](const auto& info) {
                             // Names the runs, so that a failure tells which back-end it came
                             // from. GoogleTest needs these names to be unique and plain, without
                             // spaces or punctuation.
                             return info.param == KeyboardTypes::Ui       ? "Ui"
                                    : info.param == KeyboardTypes::Engine ? "Engine"
                                                                          : "MobileInput";
                         });

} // namespace
} // namespace topsix
