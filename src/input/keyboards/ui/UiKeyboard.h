#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "input/keyboards/Selection.h"
#include "input/keyboards/ui/KeyboardSettings.h"
#include "platform/Event.h"

namespace topsix::UiKeyboards {

class Key;
class Panel;
class UiKeyboardRect;

/// The game's own on-screen keyboard, made from a layout. It edits the text that it was opened with: each typed value
/// or deletion goes to the layout's editing strategy. While it is open, the physical keyboard types through it too.
class UiKeyboard : public Component {
public:
    Handle<Panel> defaultPanel;
    Handle<UiKeyboardRect> uiKeyboardRect;
    /// Keeps only the panel on display, made when it is shown and removed when it goes.
    bool generateOnlyVisiblePanel = false;
    /// Raised by `Enter` keys, and by the physical keyboard's return key.
    Callback<> onSubmit;

    const Ref<KeyboardSettings>& GetKeyboardSettings() const { return keyboardSettings; }
    /// A new layout replaces every panel.
    void SetKeyboardSettings(Ref<KeyboardSettings> settings);

    void Generate(bool open);
    void Ungenerate();
    /// Shows panel 0 with the caret at the end of `text`.
    void Open(std::string text);
    void Close();
    void SwitchPanel(int index);
    void UpdateSize();

    void AddCharacter(std::string_view value);
    void RemoveCharacter(int count);
    void Submit() { onSubmit.Invoke(); }
    void AddOnSubmit(const Callback<>& callback) { onSubmit.Add(callback); }
    void RemoveOnSubmit(const Callback<>& callback) { onSubmit.Remove(callback); }

    bool IsOpened() const { return isOpened; }
    bool IsGenerated() const { return isGenerated; }
    /// In pixels.
    float Height() const;
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    Selection GetSelection() const { return selection; }
    void SetSelection(Selection value) { selection = value; }
    int CurrentPanel() const { return currentPanel; }
    /// The generated panels; in on-demand mode only the one on display.
    std::vector<Panel*> Panels() const;

    /// A new press: earlier presses of other fingers act first, so that overlapping thumbs keep their order.
    void KeyPressed(Key& key);
    void KeyReleased(Key& key);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnInput(const platform::Event& event);
    void OnPhysicalKey(const platform::KeyEvent& key);
    void OnPhysicalText(const platform::TextEvent& typed);
    Panel& MakePanel(int index);

    Ref<KeyboardSettings> keyboardSettings;
    bool isGenerated = false;
    bool isOpened = false;
    std::vector<Handle<Panel>> panels;
    Handle<Panel> generatedOnlyPanel;
    int currentPanel = 0;
    float bWidth = 0;
    float bHeight = 0;
    std::string text;
    Selection selection;
    std::vector<Handle<Key>> pressedKeys;
    /// The place of the physical key that went down last, and whether shift was held.
    char lastPosition = 0;
    bool lastShift = false;

    REFLECT(UiKeyboard, Component,
            FIELDS(keyboardSettings, defaultPanel, uiKeyboardRect, generateOnlyVisiblePanel, onSubmit))
};

} // namespace topsix::UiKeyboards
