#pragma once

#include "engine/scene/Component.h"

namespace topsix {

class Button;
class Canvas;
class Graphic;

/// The overlay under an active text field: a canvas over the whole screen with a background, a button that catches
/// taps beside the field, and the part of the screen above the keyboard, where the field may be centred.
class InputFieldLockCanvas : public Component {
public:
    Handle<Canvas> canvas;
    Handle<Graphic> background;
    Handle<SceneObject> noKeyboardRectTransform;
    Handle<Button> button;

    REFLECT(InputFieldLockCanvas, Component, FIELDS(canvas, background, noKeyboardRectTransform, button))
};

} // namespace topsix
