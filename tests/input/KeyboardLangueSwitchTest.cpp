/*
 * Checks that a change of language swaps the layout of a keyboard, even an open one, without
 * closing it or losing its text. The locale goes from English to Korean to Arabic, with a frame
 * after each change for the switch to act before the layout is compared.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "framework/localization/Localization.h"
#include "input/keyboards/ui/UiKeyboard.h"
#include "support/FrameworkTest.h"

namespace topsix::UiKeyboards {
namespace {

using KeyboardLangueSwitchTest = FrameworkTest;

TEST_F(KeyboardLangueSwitchTest, TheLocaleLanguagePicksTheLayoutAndAnOpenKeyboardKeepsItsText) {
    Localization& localization = *Localization::Instance();
    localization.SetLocale(localization.FindLocal("en", ""));
    // Korean alone has an entry of its own; other languages get keyboardDefault, which is why both
    // "en" and "ar" end at the English layout.
    Build(R"yaml(
name: Screen
rect: {}
components:
  - Canvas
  - UiKeyboards.KeyboardLangueSwitch:
      keyboard: UiKeyboard
      keyboardDefault: keyboards/english
      keyboardLocalisations: [{keyboardSetting: keyboards/korean, systemLanguages: [ko]}]
children:
  - use: keyboards/keyboard
)yaml");
    Frames(2);
    UiKeyboard& keyboard = *Scenes::FindAll<UiKeyboard>().front();
    EXPECT_EQ(keyboard.GetKeyboardSettings(), Assets::Load<KeyboardSettings>("keyboards/english"));
    keyboard.Open("AB");
    localization.SetLocale(localization.FindLocal("ko", ""));
    Frames();
    EXPECT_EQ(keyboard.GetKeyboardSettings(), Assets::Load<KeyboardSettings>("keyboards/korean"));
    EXPECT_TRUE(keyboard.IsOpened());
    EXPECT_EQ(keyboard.Text(), "AB");
    localization.SetLocale(localization.FindLocal("ar", ""));
    Frames();
    EXPECT_EQ(keyboard.GetKeyboardSettings(), Assets::Load<KeyboardSettings>("keyboards/english"));
}

} // namespace
} // namespace topsix::UiKeyboards
