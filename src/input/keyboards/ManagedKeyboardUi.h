#pragma once

#include "input/keyboards/ManagedKeyboard.h"

namespace topsix {

class SceneObject;

namespace UiKeyboards {
class KeyboardSettings;
class UiKeyboard;
} // namespace UiKeyboards

/// The back-end of the game's own keyboard: a copy of a keyboard template with a layout, owned by the back-end. It
/// counts as fully open 0.5 s of real time after it opens.
class ManagedKeyboardUi final : public ManagedKeyboard {
public:
    static constexpr float totallyOpenedDelay = 0.5f;

    /// Copies `keyboardTemplate` under `parent`, closed, with that layout. The template itself carries no layout, so
    /// that it has no panels for the copy to take along.
    ManagedKeyboardUi(const UiKeyboards::UiKeyboard& keyboardTemplate, SceneObject* parent,
                      std::shared_ptr<UiKeyboards::KeyboardSettings> settings);

    bool IsOpened() const override;
    std::string Text() const override;
    void SetText(std::string text) override;
    Selection GetSelection() const override;
    void SetSelection(Selection selection) override;
    /// The keyboard's and the safe area's below it, rounded.
    int Height() const override;
    void Open(ManagedKeyboardInputField* field, std::string text) override;
    void Close() override;
    void Destroy() override;

    UiKeyboards::UiKeyboard& Keyboard() const { return *uiKeyboard; }

private:
    void OnKeyboardSubmit();

    Handle<UiKeyboards::UiKeyboard> uiKeyboard;
};

} // namespace topsix
