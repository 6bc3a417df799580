/*
 * Stands between the keyboard and its rows: settings are reached upwards through the keyboard, and
 * sizes travel down through the lines.
 */
#pragma once

#include "framework/core/prototypes/Prototype.h"

namespace topsix {
class VerticalLayoutGroup;
}

namespace topsix::UiKeyboards {

class Line;
class UiKeyboard;
struct KeyboardPanelDefinition;

/// One set of keys of the keyboard, such as its letters or its digits.
class Panel : public Prototype<Panel> {
public:
    Handle<Line> defaultLine;
    Handle<VerticalLayoutGroup> layoutGroup;

    void Initialize(UiKeyboard& keyboard, const KeyboardPanelDefinition& definition);
    void UpdateSize(float width, float height);
    void Show();
    void Hide();
    UiKeyboard& Keyboard() const { return *keyboard; }
    const std::vector<Handle<Line>>& Lines() const { return lines; }

private:
    void OnUnclone() override;

    Handle<UiKeyboard> keyboard;
    // Borrowed from the settings' list of panels, which must neither go nor change while the panel
    // is in use.
    const KeyboardPanelDefinition* panelDefinition = nullptr;
    // In the order of the definition, and empty again once the panel is uncloned.
    std::vector<Handle<Line>> lines;

    REFLECT(Panel, Component, FIELDS(defaultLine, layoutGroup))
};

} // namespace topsix::UiKeyboards
