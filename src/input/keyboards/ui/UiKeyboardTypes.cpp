/*
 * Hands the on-screen keyboard's classes to AddTypes, in one group for the layout and its editing
 * strategies and another for what makes up a keyboard in a scene.
 */
#include "input/InputTypes.h"

#include "engine/assets/Describe.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "input/keyboards/ui/AddRemoveCharacterSettings_Arabic.h"
#include "input/keyboards/ui/AddRemoveCharacterSettings_Default.h"
#include "input/keyboards/ui/AddRemoveCharacterSettings_Hangul.h"
#include "input/keyboards/ui/Key.h"
#include "input/keyboards/ui/KeyZoom.h"
#include "input/keyboards/ui/KeyboardLangueSwitch.h"
#include "input/keyboards/ui/Line.h"
#include "input/keyboards/ui/Panel.h"
#include "input/keyboards/ui/UiKeyboard.h"
#include "input/keyboards/ui/UiKeyboardPreview.h"
#include "input/keyboards/ui/UiKeyboardRect.h"

namespace topsix {

// The using directive stays inside the function, so the nested namespace's short names, such as
// Key and Line, do not spill into topsix.
void AddUiKeyboardTypes() {
    using namespace UiKeyboards;
    // Lists the concrete strategies; a layout refers to one of them through their common base.
    AddTypes<KeyboardSettings, AddRemoveCharacterSettings_Default, AddRemoveCharacterSettings_Arabic,
             AddRemoveCharacterSettings_Hangul>();
    AddTypes<UiKeyboard, UiKeyboardRect, Panel, Line, Key, KeyZoom, KeyboardLangueSwitch, UiKeyboardPreview>();
}

} // namespace topsix
