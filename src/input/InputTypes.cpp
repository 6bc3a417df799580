/*
 * Feeds the answer bar, its recap and their keyboard into the engine's list of types. One call to
 * `AddAnswerInputTypes` covers them all: it runs the keyboard UI folder's own function, then adds
 * the remaining types in groups.
 */
#include "input/InputTypes.h"

#include "engine/assets/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/safe_area/SafeArea.h"
#include "input/answers/AnswerBarPreview.h"
#include "input/answers/AnswerBox.h"
#include "input/answers/MenuAnswersRecap.h"
#include "input/answers/MenuInputBottom.h"
#include "input/answers/RecapLine.h"
#include "input/keyboards/KeyboardManager.h"
#include "input/keyboards/KeyboardStandIn.h"
#include "input/keyboards/fields/InputFieldLockCanvas.h"
#include "input/keyboards/fields/InputFieldPreview.h"
#include "input/keyboards/fields/ManagedKeyboardInputField.h"
#include "input/keyboards/layout/ContainerKeyboardArea.h"
#include "input/keyboards/layout/LayoutElementKeyboardArea.h"
#include "input/keyboards/mobile_input/MobileInput.h"
#include "input/keyboards/mobile_input/MobileInputField.h"
#include "input/keyboards/mobile_input/PluginHost.h"
#include "input/keyboards/ui/KeyboardSettings.h"
#include "input/keyboards/ui/UiKeyboard.h"

namespace topsix {

void AddAnswerInputTypes() {
    AddUiKeyboardTypes();
    AddTypes<KeyboardManager, KeyboardStandIn, ManagedKeyboardInputField, InputFieldLockCanvas, InputFieldPreview,
             ContainerKeyboardArea, LayoutElementKeyboardArea>();
    AddTypes<Plugins::PluginHost, Plugins::MobileInput, Plugins::MobileInputField>();
    // Two different classes are called `AnswerBox`, and both belong here: the one in
    // `MenuInputBottoms` is the feedback box that slides up, the one in `MenuAnswersRecaps` is a
    // line of the recap.
    AddTypes<MenuInputBottom, MenuInputBottoms::AnswerBox, MenuAnswersRecap, MenuAnswersRecaps::AnswerBox,
             AnswerBarPreview>();
}

} // namespace topsix
