#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include "platform/Event.h"

#include <array>
#include <string>
#include <vector>

namespace topsix {
class ManagedKeyboardInputField;
}

namespace topsix::Plugins {

/// Binds a text field to a native text view laid over its label: the view is made by `Initialize`, shows the
/// field's text, and every change of it comes back here. While focused, the physical keyboard's typing goes to the
/// view, one message a frame for the frame's text.
class MobileInputField : public Component {
public:
    enum class ReturnKeyType { Default, Next, Done, Search };
    REFLECT_NESTED_ENUM(ReturnKeyType, Default, Next, Done, Search)

    /// A file of the data folder, by plain name; the view's own font when none is found.
    std::string CustomFont = "default";
    bool IsWithDoneButton = true;
    bool IsWithClearButton = true;
    ReturnKeyType ReturnKey = ReturnKeyType::Default;
    Callback<> OnReturnPressed;
    Callback<bool> OnFocusChanged;

    void Initialize();
    void Deinitialize();
    /// Removes the view and stops receiving, before the component goes at the end of the frame: a field opened
    /// again in the same frame has its own view by then.
    void RemoveEdit();
    void SetFocus(bool focus);
    void SetVisible(bool visible);
    void SetSelection(int start, int end);
    const std::string& Text() const { return textValue; }
    void SetText(std::string text);
    int SelectionStart() const { return selectionStart; }
    int SelectionEnd() const { return selectionEnd; }
    bool IsFocused() const { return isFocus; }

    /// A message of the native side for this view, as JSON text.
    void Send(const std::string& message);
    int Id() const { return id; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnInput(const platform::Event& event);
    void Execute(const std::string& message) const;
    void CreateEdit();
    void ApplyTextChange();
    /// The label's rectangle on the screen, from its top left, as shares of the screen.
    std::array<float, 4> ScreenRect() const;

    Handle<ManagedKeyboardInputField> inputObject;
    int id = 0;
    bool isMobileInputCreated = false;
    bool isFocusOnCreate = false;
    bool isVisibleOnCreate = true;
    std::array<float, 4> lastRect{};
    int selectionStart = 0;
    int selectionEnd = 0;
    std::string textValue;
    bool visible = true;
    bool isFocus = false;
    /// A change that the native side reported, applied after the frame.
    bool onTextChangeThisFrame = false;
    int onTextChangeSelectionStart = 0;
    int onTextChangeSelectionEnd = 0;
    std::string onTextChangeValue;
    /// The keys typed in this frame, in order: runs of text, "backspace" and "enter".
    std::vector<std::string> typedThisFrame;
    /// A return went to the native side, and what was typed after it waits until it has submitted.
    bool waitingForReturn = false;
    bool removed = false;

    REFLECT(MobileInputField, Component,
            FIELDS(CustomFont, IsWithDoneButton, IsWithClearButton, ReturnKey, OnReturnPressed, OnFocusChanged))
};

} // namespace topsix::Plugins
