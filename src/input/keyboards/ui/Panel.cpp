/*
 * Builds one panel of the layout from clones of the default line, and passes sizes down to the
 * lines and their keys. Showing and hiding only toggle the object, so a hidden panel keeps its
 * lines and can return without being built again.
 */
#include "input/keyboards/ui/Panel.h"

#include "engine/ui/layout/LinearLayoutGroup.h"
#include "input/keyboards/ui/Line.h"
#include "input/keyboards/ui/UiKeyboard.h"

namespace topsix::UiKeyboards {

void Panel::Initialize(UiKeyboard& owner, const KeyboardPanelDefinition& definition) {
    keyboard = &owner;
    panelDefinition = &definition;
    for (const KeyboardLineDefinition& lineDefinition : definition.lines) {
        Line& line = *defaultLine->Clone();
        line.GetObject()->SetAsLastSibling();
        lines.emplace_back(&line);
        // The line gets this panel after the keyboard is set above, since it reaches the settings
        // through it.
        line.Initialize(*this, lineDefinition);
    }
}

void Panel::UpdateSize(float width, float height) {
    const KeyboardSettings& settings = *keyboard->GetKeyboardSettings();
    const float spacing = static_cast<float>(RoundToInt(settings.spacing));
    layoutGroup->SetPadding({spacing, spacing, spacing, static_cast<float>(RoundToInt(settings.spacingUp))});
    layoutGroup->SetSpacing(settings.spacingUp);
    for (Line* line : lines)
        if (line)
            line->UpdateSize(width, height);
}

void Panel::Show() {
    GetObject()->SetActive(true);
}

void Panel::Hide() {
    GetObject()->SetActive(false);
}

void Panel::OnUnclone() {
    // Uncloning each line gives back its keys in turn.
    for (Line* line : lines)
        if (line)
            line->Unclone();
    lines.clear();
    panelDefinition = nullptr;
}

} // namespace topsix::UiKeyboards
