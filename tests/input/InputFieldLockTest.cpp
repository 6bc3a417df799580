/*
 * Follows a text field through one focus: activating it lifts its row over a lock overlay, into
 * the space the keyboard leaves free, and a tap beside it puts the row back, submits the text and
 * closes the keyboard. The fixture builds the screen and collects the submissions; the test
 * compares the row's parent and place before, during and after.
 */
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "input/keyboards/KeyboardManager.h"
#include "input/keyboards/fields/ManagedKeyboardInputField.h"
#include "support/FrameworkTest.h"

namespace topsix {
namespace {

/// A field raised over a lock overlay, beside the test scene's own field.
class InputFieldLockTest : public FrameworkTest {
protected:
    InputFieldLockTest() {
        host.display = {1000, 2000, {}, 420};
        Scenes::LoadNow("KeyboardField", Scenes::Mode::Replace);
        Frames(2);
        // The scene's own field is let go first, so the keyboard is not serving it when a test
        // activates the new one.
        Scenes::FindAll<ManagedKeyboardInputField>().front()->DeactivateInputField();
        // `rootRectTransform: ..` names Row, so the whole row moves and not just the field. Lock
        // starts inactive, and Free, the inverted keyboard area, is where the row goes.
        screen = Build(R"({name: Name, rect: {}, components: [Canvas], children: [
            {name: Row, rect: {anchor: top, position: [0, -100], size: [800, 120]}, components: [Graphic], children: [
              {name: Field, components: [Graphic, ManagedKeyboardInputField: {m_TextComponent: Label,
                 focusSortingOrder: 20, lockBackground: true, unFocusAuto: true, submitOnUnFocus: true,
                 moveRootRectTransformToCenter: true, rootRectTransform: .., inputFieldLockCanvas: Lock,
                 onFocusBackgroundColor: "#00000080"}],
               children: [{name: Label, components: [Label]}]}]},
            {name: Lock, active: false, rect: {}, components: [Canvas, InputFieldLockCanvas: {canvas: ., background: Back,
               noKeyboardRectTransform: Free, button: Back}],
             children: [{name: Back, rect: {anchor: fill}, components: [RectangleShape, Button]},
                        {name: Free, components: [ContainerKeyboardArea: {inverted: true}]}]}]})");
        field = screen->Search("Row/Field")->GetComponent<ManagedKeyboardInputField>();
        field->onSubmitEdit.Add({field.Get(), [this](const std::string& text) { submitted.push_back(text); }});
    }

    // Frames run after each event, so press and release arrive in different frames.
    void Tap(Vec2 point) {
        using Phase = platform::FingerEvent::Phase;
        host.events.emplace_back(platform::FingerEvent{.phase = Phase::Down, .x = point.x, .y = point.y});
        Frames();
        host.events.emplace_back(platform::FingerEvent{.phase = Phase::Up, .x = point.x, .y = point.y});
        Frames();
    }

    SceneObject* screen = nullptr;
    Handle<ManagedKeyboardInputField> field;
    // A list and not a flag, so that a second submission would show.
    std::vector<std::string> submitted;
};

TEST_F(InputFieldLockTest, ATapBesideTheRaisedFieldPutsItBackAndSubmitsOnce) {
    SceneObject& row = *screen->Search("Row");
    const Rect before = row.GetRect()->WorldRect();
    field->SetText("tea");
    field->ActivateInputField(false);
    Frames(2);
    ASSERT_TRUE(field->IsActive());
    EXPECT_EQ(row.Parent()->name, "Free");
    // An object named Row[Buffer] exists while the row is away, and must be gone once it is back.
    EXPECT_TRUE(Handle(screen->Search("Row[Buffer]")));
    // Centred in the part of the screen above the keyboard.
    const float keyboard = static_cast<float>(KeyboardManager::Existing()->ManagedKeyboard()->Height());
    // With a keyboard 800 high the centre would be 800 + 1200 / 2 = 1400.
    EXPECT_NEAR(row.GetRect()->WorldRect().Center().y, keyboard + (2000 - keyboard) / 2, 1);

    Tap({20, 1980});
    EXPECT_FALSE(field->IsActive());
    EXPECT_EQ(submitted, std::vector<std::string>{"tea"});
    EXPECT_EQ(row.Parent(), screen);
    EXPECT_FALSE(Handle(screen->Search("Row[Buffer]")));
    EXPECT_EQ(row.GetRect()->WorldRect().Center(), before.Center());
    EXPECT_FALSE(KeyboardManager::Existing()->ManagedKeyboard()->IsOpened());
}

} // namespace
} // namespace topsix
