/*
 * Checks that the on-screen keyboard and the answer bar share the screen and keep clear of the
 * insets. One test drives a ManagedKeyboardUi made by hand from a template and looks at its
 * height; the other opens the shipped manager and bar on several displays and measures where
 * things stand. Both rest on one rule: the reported height includes the inset below the keys.
 */
#include "input/keyboards/ManagedKeyboardUi.h"
#include "engine/assets/Assets.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "input/answers/MenuInputBottom.h"
#include "input/keyboards/KeyboardManager.h"
#include "input/keyboards/ui/Key.h"
#include "input/keyboards/ui/Line.h"
#include "input/keyboards/ui/Panel.h"
#include "input/keyboards/ui/UiKeyboard.h"
#include "support/GameTest.h"

namespace topsix {
namespace {

using ManagedKeyboardUiTest = FrameworkTest;

TEST_F(ManagedKeyboardUiTest, ItsHeightTakesTheSafeAreaBelowTheKeyboardIn) {
    // Set before the screen is built, with a frame to take it in.
    host.display = {1080, 2340, {.bottom = 48}, 420};
    Frames();
    Build("{name: Screen, rect: {}, components: [Canvas], children: [{use: keyboards/keyboard, name: Template}]}");
    Frames();
    const UiKeyboards::UiKeyboard& keyboardTemplate = *Scenes::FindAll<UiKeyboards::UiKeyboard>().front();
    ManagedKeyboardUi backEnd(keyboardTemplate, keyboardTemplate.GetObject()->Parent(),
                              Assets::Load<UiKeyboards::KeyboardSettings>("keyboards/english"));
    backEnd.Open(nullptr, "");
    Frames();
    EXPECT_NEAR(backEnd.Keyboard().Height(), 720, 1);
    // About 720 for the keyboard and 48 for the inset, 768 in all.
    EXPECT_EQ(backEnd.Height(), RoundToInt(backEnd.Keyboard().Height()) + 48);
    backEnd.Close();
    backEnd.Destroy();
}

/// The shipped keyboard manager and answer bar, with the keyboard open on the bar's field.
class KeyboardOnScreenTest : public GameTest {
protected:
    // Restarts for each display, so the screens are built anew at its size. The field is activated
    // last, once the manager and the bar have run a frame.
    void Open(const platform::Display& display) {
        Restart([&] { host.display = display; });
        Build("use: keyboards/manager");
        Build("components: [VorlaUi]\nchildren: [{use: screens/MenuInputBottom}]");
        Frames();
        MenuInputBottom::Instance()->Show();
        MenuInputBottom::Instance()->ActivateInputField();
        // Gives the keyboard time to open before anything is measured.
        Wait(1);
    }
    static ManagedKeyboardUi& BackEnd() {
        // Casting to a reference throws if another back-end is in use, so a test can't go on with
        // the wrong one.
        return dynamic_cast<ManagedKeyboardUi&>(*KeyboardManager::Instance()->ManagedKeyboard());
    }
};

TEST_F(KeyboardOnScreenTest, TheKeysStayAboveTheHomeBarAndTheBarRestsOnTheirTop) {
    // Both insets, a bottom one alone, and none on a screen half as large.
    const platform::Display displays[] = {
        {1080, 2400, {.bottom = 96, .top = 133}, 420},
        {1080, 2340, {.bottom = 48}, 420},
        {540, 1170, {}, 210},
    };
    for (const platform::Display& display : displays) {
        SCOPED_TRACE(testing::Message() << display.width << "x" << display.height << ", home bar "
                                        << display.insets.bottom << ", notch " << display.insets.top);
        Open(display);
        const UiKeyboards::UiKeyboard& keyboard = BackEnd().Keyboard();
        ASSERT_TRUE(keyboard.IsOpened());
        const auto homeBar = static_cast<float>(display.insets.bottom);
        const Rect area = keyboard.GetRect()->WorldRect();
        EXPECT_NEAR(area.min.y, homeBar, 0.5f);
        // What the back-end tells the screens is what is drawn.
        EXPECT_NEAR(area.Max().y, static_cast<float>(BackEnd().Height()), 1);
        const UiKeyboards::Panel& panel = *keyboard.Panels().at(static_cast<std::size_t>(keyboard.CurrentPanel()));
        for (const UiKeyboards::Line* line : panel.Lines())
            for (const UiKeyboards::Key* key : line->Keys())
                EXPECT_GE(key->GetRect()->WorldRect().min.y, homeBar - 0.5f);
        // The backdrop goes on under the home bar: no stage shows through below the keys.
        EXPECT_LE(keyboard.GetObject()->Find("Backdrop")->GetRect()->WorldRect().min.y, 0);

        const Rect bar =
            MenuInputBottom::Instance()->GetObject()->Find("Body/SafeArea/AboveKeyboard")->GetRect()->WorldRect();
        EXPECT_NEAR(bar.min.y, area.Max().y, 1);
        // The bar fills what is left up to the notch: on the first display its top is at 2400 -
        // 133 = 2267.
        EXPECT_NEAR(bar.Max().y, static_cast<float>(display.height - display.insets.top), 1);
    }
}

} // namespace
} // namespace topsix
