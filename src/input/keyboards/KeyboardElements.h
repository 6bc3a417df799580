#pragma once

#include "framework/localization/elements/Element.h"
#include "input/keyboards/KeyboardTypes.h"

namespace topsix {

namespace UiKeyboards {
class KeyboardSettings;
}

/// Which keyboard back-end a locale types with: `keyboard.type` in its `keyboard.yaml`.
class ElementKeyboardTypes : public Elements::ElementOf<ElementKeyboardTypes, KeyboardTypes> {};
/// The layout of the game's own keyboard for a locale: `keyboard.layout`.
class ElementUiKeyboardSettings
    : public Elements::ElementOf<ElementUiKeyboardSettings, Ref<UiKeyboards::KeyboardSettings>> {};

} // namespace topsix
