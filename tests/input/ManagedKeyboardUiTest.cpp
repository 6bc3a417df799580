#include "input/keyboards/ManagedKeyboardUi.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "input/keyboards/ui/UiKeyboard.h"
#include "support/FrameworkTest.h"

namespace topsix {
namespace {

using ManagedKeyboardUiTest = FrameworkTest;

TEST_F(ManagedKeyboardUiTest, ItsHeightTakesTheSafeAreaBelowTheKeyboardIn) {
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
    EXPECT_EQ(backEnd.Height(), RoundToInt(backEnd.Keyboard().Height()) + 48);
    backEnd.Close();
    backEnd.Destroy();
}

} // namespace
} // namespace topsix
