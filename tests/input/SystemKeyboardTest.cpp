/*
 * Checks the height, areas, composed text and selection of the keyboard back-end behind a text
 * field. The constructor loads a scene and runs three frames, and the tests then reach the
 * back-end through the one KeyboardManager. Input is queued as events on the host, so a Frames
 * call stands between an event and its expectation. ManagedKeyboardEngine holds the text in a
 * TypedLine, whose positions the last test compares with the back-end's own.
 */
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/layout/LayoutSource.h"
#include "framework/localization/Localization.h"
#include "input/keyboards/KeyboardManager.h"
#include "input/keyboards/ManagedKeyboardEngine.h"
#include "input/keyboards/fields/ManagedKeyboardInputField.h"
#include "input/keyboards/layout/ContainerKeyboardArea.h"
#include "input/keyboards/layout/LayoutElementKeyboardArea.h"
#include "support/FrameworkTest.h"

namespace topsix {
namespace {

/// The system keyboard's back-end, open on the test scene's field: its height is a share of the screen's.
class SystemKeyboardTest : public FrameworkTest {
protected:
    SystemKeyboardTest() {
        // The heights expected below rest on this 2000 pixel screen: 660 is 33% of it and 720 is
        // 36%.
        host.display = {1000, 2000, {}, 420};
        Scenes::LoadNow("KeyboardFieldSystem", Scenes::Mode::Replace);
        Frames(3);
    }

    // Dereferences the manager and its keyboard unchecked, so a scene that has both must be
    // loaded.
    ManagedKeyboard& Backend() const { return *KeyboardManager::Existing()->ManagedKeyboard(); }
};

TEST_F(SystemKeyboardTest, TheSystemKeyboardsHeightIsAShareOfTheScreenUntilMeasuredAndStaysAfterClosing) {
    EXPECT_EQ(Backend().Height(), 660);
    int changes = 0;
    // Added once the first height is in force, so the count covers just the step from 660 to 720.
    KeyboardManager::Existing()->onKeyboardHeightChanged.Add({KeyboardManager::Existing().Get(), [&] { ++changes; }});
    Wait(0.6f);
    EXPECT_EQ(Backend().Height(), 720);
    EXPECT_EQ(changes, 1);
    Backend().Close();
    Frames(2);
    EXPECT_EQ(Backend().Height(), 720);
    EXPECT_EQ(changes, 1);
}

TEST_F(SystemKeyboardTest, TheHelpersTakeTheKeyboardsHeightOrWhatLiesAboveIt) {
    Wait(0.6f);
    SceneObject* screen = Build(R"({name: Areas, rect: {}, components: [Canvas], children: [
        {name: Below, components: [ContainerKeyboardArea]},
        {name: Above, components: [ContainerKeyboardArea: {inverted: true}]},
        {name: Element, components: [LayoutElementKeyboardArea]}]})");
    Frames(2);
    const RectTransform& below = *screen->Search("Below")->GetRect();
    const RectTransform& above = *screen->Search("Above")->GetRect();
    // The two areas split the screen without a gap: 720 from the bottom, then 2000 - 720 = 1280 up
    // to the top edge.
    EXPECT_EQ(below.Size().y, 720);
    EXPECT_EQ(below.WorldRect().min.y, 0);
    EXPECT_EQ(above.Size().y, 1280);
    EXPECT_EQ(above.WorldRect().Max().y, 2000);
    EXPECT_EQ(screen->Search("Element")->GetComponent<LayoutElementKeyboardArea>()->Measure(verticalAxis).preferred,
              720);
}

TEST_F(SystemKeyboardTest, AnInputMethodsUnfinishedTextShowsAtTheCaretUntilItIsDone) {
    ManagedKeyboardInputField& field = *Scenes::FindAll<ManagedKeyboardInputField>().front();
    const Label& label = *field.m_TextComponent;
    host.events.emplace_back(platform::TextEvent{"ab"});
    Frames();
    // The flag marks text still being composed: the label shows it behind "ab", while the field's
    // own text waits for the finished syllable that replaces it.
    host.events.emplace_back(platform::TextEvent{"가", true});
    Frames();
    EXPECT_EQ(label.Text(), "ab가");
    EXPECT_EQ(field.text(), "ab");
    host.events.emplace_back(platform::TextEvent{"각"});
    Frames();
    EXPECT_EQ(label.Text(), "ab각");
    EXPECT_EQ(field.text(), "ab각");

    // Put away while a letter is still being made: the empty field shows its placeholder again.
    field.SetText("");
    host.events.emplace_back(platform::TextEvent{"ㄴ", true});
    Frames();
    // Composed text hides the placeholder even though the field's own text is empty.
    EXPECT_FALSE(field.m_Placeholder->GetObject()->IsActive());
    field.DeactivateInputField();
    Frames();
    EXPECT_EQ(label.Text(), "");
    EXPECT_TRUE(field.m_Placeholder->GetObject()->IsActive());
}

TEST_F(SystemKeyboardTest, RightToLeftPositionsCountFromTheEnd) {
    Localization& localization = *Localization::Instance();
    localization.SetLocale(localization.FindLocal("ar", ""));
    auto& backend = static_cast<ManagedKeyboardEngine&>(Backend());
    backend.SetText("abcde");
    platform::TypedLine& line = backend.Held()->line;
    // Start 1 and end 3 of five letters make a selection of two; counted from the end it begins at
    // 5 - 3 = 2. Setting goes the other way, so position 0 becomes line end 5.
    line.SetSelection(1, 3);
    EXPECT_EQ(backend.GetSelection(), (Selection{2, 2}));
    backend.SetSelection({0, 0});
    EXPECT_EQ(line.selectionEnd, 5);
}

} // namespace
} // namespace topsix
