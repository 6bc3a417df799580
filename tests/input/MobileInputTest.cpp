/*
 * Checks how a text field of the scene is mirrored by a native text view. Initialize on a
 * MobileInputField sets the view up from the field on the same object; Send then feeds in JSON
 * messages as if they came from the native side. The tests read the view's place and style back
 * and see what messages and moves change.
 */
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "input/keyboards/fields/ManagedKeyboardInputField.h"
#include "input/keyboards/mobile_input/MobileInputField.h"
#include "platform/text_input/NativeTextInput.h"
#include "support/FrameworkTest.h"

#include <nlohmann/json.hpp>

namespace topsix::Plugins {
namespace {

/// A plugin field on a text field whose label covers a corner of a 1000 by 2000 screen.
class MobileInputTest : public FrameworkTest {
protected:
    MobileInputTest() {
        host.display = {1000, 2000, {}, 420};
        Frames();
    }

    // Doubled braces are single ones to fmt; `rect` alone is filled in. A frame runs before
    // Initialize, so the label has its place when the view is laid over it.
    MobileInputField& FieldOver(const std::string& rect) {
        SceneObject* screen = Build(fmt::format(R"({{name: Screen, rect: {{}}, components: [Canvas], children: [
            {{name: Field, rect: {}, components: [ManagedKeyboardInputField: {{m_TextComponent: Label}}],
              children: [{{name: Label, components: [Label]}}]}}]}})",
                                                rect));
        Frames();
        MobileInputField& field = *screen->Search("Field")->AddComponent<MobileInputField>();
        field.Initialize();
        return field;
    }

    platform::NativeTextInput& Native() { return PerRun<platform::NativeTextInput>(); }
};

TEST_F(MobileInputTest, TheViewIsLaidOverTheLabelInSharesOfTheScreenFromItsTop) {
    struct Case {
        const char* rect;
        float x, y, width, height;
    };
    // The second label fills the bottom 1000 of 2000, so its top edge is halfway down: y is 0.5,
    // counted from the top.
    const Case cases[] = {
        {"{anchor: top-left, pivot: top-left, size: [500, 1000]}", 0, 0, 0.5f, 0.5f},
        {"{anchor: bottom-edge, pivot: bottom, size: [0, 1000]}", 0, 0.5f, 1, 0.5f},
    };
    for (const Case& each : cases) {
        FieldOver(each.rect);
        const platform::NativeTextInput::View& view = *Native().Find(0);
        EXPECT_FLOAT_EQ(view.x, each.x) << each.rect;
        EXPECT_FLOAT_EQ(view.y, each.y) << each.rect;
        EXPECT_FLOAT_EQ(view.width, each.width) << each.rect;
        EXPECT_FLOAT_EQ(view.height, each.height) << each.rect;
    }
}

TEST_F(MobileInputTest, AChangeToTheTextHeldAlreadyChangesNothing) {
    MobileInputField& field = FieldOver("{size: [500, 100]}");
    field.SetText("tea");
    field.SetSelection(1, 1);
    // The same text comes back with the caret at 3, and the message is dropped whole: the
    // selection stays at 1.
    field.Send(
        nlohmann::json{{"msg", "TEXT_CHANGE"}, {"text", "tea"}, {"selectionStart", 3}, {"selectionEnd", 3}}.dump());
    EXPECT_EQ(field.SelectionStart(), 1);
    field.Send(
        nlohmann::json{{"msg", "TEXT_CHANGE"}, {"text", "teas"}, {"selectionStart", 4}, {"selectionEnd", 4}}.dump());
    EXPECT_EQ(field.Text(), "teas");
    EXPECT_EQ(field.SelectionEnd(), 4);
}

TEST_F(MobileInputTest, TheViewTakesThePlaceholderAlignmentAndFontSizeOfTheField) {
    SceneObject* screen = Build(R"({name: Screen, rect: {}, components: [Canvas], children: [
        {name: Field, rect: {size: [500, 100]},
         components: [ManagedKeyboardInputField: {m_TextComponent: Label, m_Placeholder: Hint}],
         children: [{name: Label, rect: {anchor: fill}, components: [Label: {size: 40, align: Center, verticalAlign: Top}]},
                    {name: Hint, rect: {anchor: fill}, components: [Label: {text: Your name, color: red}]}]}]})");
    Frames();
    MobileInputField& field = *screen->Search("Field")->AddComponent<MobileInputField>();
    field.Initialize();
    // Held by reference and read again after the move, so the view has to be updated in place.
    const platform::NativeTextInput::View& view = *Native().Find(0);
    EXPECT_EQ(view.placeholder, "Your name");
    EXPECT_EQ(view.align, "UpperCenter");
    EXPECT_FLOAT_EQ(view.fontSize, 40);
    // A move of the field moves the view, which keeps the rest.
    field.Send(nlohmann::json{{"msg", "READY"}}.dump());
    screen->Search("Field")->GetRect()->SetAnchoredPosition(Vec2(0, 100));
    Frames();
    // Centred 100 above the middle, the field spans 1050 to 1150 from the bottom, so its top is at
    // (2000 - 1150) / 2000 = 0.425.
    EXPECT_FLOAT_EQ(view.y, 0.425f);
    EXPECT_EQ(view.align, "UpperCenter");
    EXPECT_FLOAT_EQ(view.fontSize, 40);
}

} // namespace
} // namespace topsix::Plugins
