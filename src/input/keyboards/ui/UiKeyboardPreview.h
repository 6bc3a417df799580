#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace topsix {
class Label;
}

namespace topsix::UiKeyboards {

class KeyboardSettings;
class UiKeyboard;

/// Keeps a keyboard open on a label, with a bar at the caret, and shows what it submits: the keyboard's test scene,
/// where no answer field stands yet.
class UiKeyboardPreview : public Component {
public:
    Handle<UiKeyboard> keyboard;
    Handle<Label> label;
    Handle<Label> submitted;
    /// `NextLayout` goes through these.
    std::vector<std::shared_ptr<KeyboardSettings>> layouts;

    /// Opens the keyboard again with the next layout, keeping the text.
    void NextLayout();

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnSubmit();

    std::size_t layoutIndex = 0;

    REFLECT(UiKeyboardPreview, Component, FIELDS(keyboard, label, submitted, layouts), METHODS(NextLayout))
};

} // namespace topsix::UiKeyboards
