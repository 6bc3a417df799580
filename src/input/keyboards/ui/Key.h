#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/pointers/PointerHandlers.h"
#include "framework/core/prototypes/Prototype.h"
#include "input/keyboards/ui/KeyboardKeyDefinition.h"

#include <optional>

namespace topsix {
class Graphic;
class GridLayoutGroup;
class Image;
class Label;
class LayoutElement;
class RectangleShape;
} // namespace topsix

namespace topsix::UiKeyboards {

class KeyZoom;
class Line;
class UiKeyboard;

/// A key of the on-screen keyboard. It acts when its finger lifts, wherever that is; while pressed it may show a popup
/// with its value, and after a hold its alternatives.
class Key : public Prototype<Key>, public PressHandler {
public:
    Handle<LayoutElement> layoutElement;
    /// Invisible, around the key: catches the fingers that land in the gaps.
    Handle<Graphic> fakeRaycastImage;
    Handle<RectangleShape> buttonBackgroundRectangle;
    Handle<Label> textCenter;
    Handle<Image> imageCenter;
    /// The popup, which holds the alternatives in its grid.
    Handle<RectangleShape> zoomBackgroundRectangle;
    Handle<GridLayoutGroup> zoomGrid;
    Handle<KeyZoom> defaultKeyZoom;

    void Initialize(Line& line, const KeyboardKeyDefinition& definition);
    /// `width` is the key unit and `height` the line's.
    void UpdateSize(float width, float height);
    void SetOverrideValue(std::string value) { overrideValue = std::move(value); }
    void ResetOverrideValueIf(const std::string& value);

    UiKeyboard& Keyboard() const { return *keyboard; }
    Line& GetLine() const { return *line; }
    const KeyboardKeyDefinition& KeyDefinition() const { return *keyDefinition; }
    const std::vector<Handle<KeyZoom>>& KeyZooms() const { return keyZooms; }
    bool IsPressed() const { return pressedFinger.has_value(); }
    /// Whether the alternatives are showing.
    bool IsRevealed() const { return revealed; }

    /// Acts as though its finger had lifted now; the finger's own lift then does nothing.
    void Commit();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void OnUnclone() override;
    void Press();
    /// Puts the key back as it is at rest.
    void Unpress();
    void Reveal();
    void Hold();
    void Act();
    void Redraw();

    Handle<UiKeyboard> keyboard;
    Handle<Line> line;
    const KeyboardKeyDefinition* keyDefinition = nullptr;
    std::vector<Handle<KeyZoom>> keyZooms;
    std::string overrideHideDefault;
    std::string overrideValue;
    float radius = 0;
    int gridConstraintCount = 1;
    Routine holdRoutine;
    bool holdClear = false;
    bool revealed = false;
    std::optional<int> pressedFinger;

    REFLECT(Key, Component,
            FIELDS(layoutElement, fakeRaycastImage, buttonBackgroundRectangle, textCenter, imageCenter,
                   zoomBackgroundRectangle, zoomGrid, defaultKeyZoom))
};

} // namespace topsix::UiKeyboards
