#pragma once

#include "input/keyboards/ManagedKeyboard.h"

namespace topsix {

class KeyboardManager;
class SceneObject;

namespace Plugins {
class MobileInputField;
}

/// The back-end of the native text view: while open, the served field's object carries a `MobileInputField` whose
/// view, with the platform's keyboard, takes the typing. It counts as fully open once the keyboard's height has
/// stayed the same, to 10 pixels, for more than 0.5 s.
class ManagedKeyboardMobileInput final : public ManagedKeyboard {
public:
    static constexpr float stabilizedDelay = 0.5f;
    static constexpr float fallbackHeightShare = 0.33f;

    explicit ManagedKeyboardMobileInput(KeyboardManager& manager);

    bool IsOpened() const override { return isOpened; }
    std::string Text() const override;
    void SetText(std::string text) override;
    Selection GetSelection() const override;
    void SetSelection(Selection selection) override;
    int Height() const override;
    void Open(ManagedKeyboardInputField* field, std::string text) override;
    void Close() override;
    void Destroy() override;
    void OnApplicationFocus(bool focus) override;

private:
    void Step();
    void OnShowKeyboard(bool shown, int height);
    void OnReturnPressed();
    /// Of the view's text, in UTF-16 units.
    int TextLength() const;

    Handle<SceneObject> mobileInputPlugins;
    bool isOpened = false;
    Handle<Plugins::MobileInputField> mobileInputField;
    int keyboardHeight = 0;
    float stabilizedHeight = 0;
    float heightStabilizedSince = 0;
};

} // namespace topsix
