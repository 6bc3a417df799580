#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/ui/widgets/Selectable.h"
#include "input/keyboards/Selection.h"

#include <optional>
#include <string>

namespace topsix {

class Canvas;
class Graphic;
class InputFieldLockCanvas;
class Label;
class ManagedKeyboard;

/// A single-line text field that owns no keyboard: once active it opens the keyboard manager's back-end on itself,
/// takes the back-end's text and selection every frame and gives its own back when they differ, and closes it when it
/// goes. It handles no keys. Its text never holds a NUL, a tab or a line feed set through `SetText`, and a limit
/// never keeps half of a surrogate pair. While active, a tap places the caret and a drag selects; held beyond the
/// label's edge, the drag goes on one character at a time.
class ManagedKeyboardInputField : public Selectable, public DragHandler {
public:
    enum class OnFocusBehaviours { SelectAll, GoToEnd };
    REFLECT_NESTED_ENUM(OnFocusBehaviours, SelectAll, GoToEnd)

    Handle<Label> m_TextComponent;
    Handle<Graphic> m_Placeholder;
    /// Drawn at the caret while active.
    Handle<Graphic> m_Caret;
    /// Drawn over the selected span while active, in place of the caret.
    Handle<Graphic> m_Selection;
    Callback<> m_OnActivateInputEvent;
    Callback<> m_OnDeactivateInputEvent;
    Callback<const std::string&> onSubmitEdit;
    Callback<const std::string&> onValueChanged;
    float m_CaretBlinkRate = 0.85f;
    /// A keyboard submit also deactivates the field.
    bool unFocusOnSubmit = false;
    /// Deactivating the field submits its text.
    bool submitOnUnFocus = false;
    OnFocusBehaviours onFocusBehaviour = OnFocusBehaviours::GoToEnd;
    /// While active, the root (the field itself when none is given) is drawn at this order, above the rest.
    int focusSortingOrder = 0;
    Handle<SceneObject> rootRectTransform;
    /// While active, the overlay lies just under the root; with `unFocusAuto`, a tap on it deactivates the field,
    /// and with `moveRootRectTransformToCenter` the root stands in the middle of the screen above the keyboard.
    bool lockBackground = false;
    bool unFocusAuto = false;
    bool moveRootRectTransformToCenter = false;
    Handle<InputFieldLockCanvas> inputFieldLockCanvas;
    Color onFocusBackgroundColor{0, 0, 0, 0};

    const std::string& text() const { return m_Text; }
    void SetText(std::string value) { SetText(std::move(value), true, true); }
    void SetTextWithoutNotify(std::string value) { SetText(std::move(value), false, true); }
    void SetText(std::string value, bool sendCallback, bool updateKeyboard);
    int characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);
    /// The two ends of the selection; equal for a caret.
    int CaretPosition() const { return m_CaretPosition; }
    int CaretSelectPosition() const { return m_CaretSelectPosition; }
    bool IsActive() const { return m_AllowInput; }
    /// In UTF-16 units.
    int TextLength() const;
    bool UnFocusOnSubmit() const { return unFocusOnSubmit; }

    /// Activates in the next after-frame step, when `force` or the field is live and interactable.
    void ActivateInputField(bool force);
    void DeactivateInputField();
    void OnSubmitFromKeyboard();
    /// Places the caret as on activation, in the current locale's direction.
    void ApplyFocusBehaviour();
    void UnFocusAuto();

    void Check(const Checker& check) const;

private:
    void OnDisable() override;
    void OnAfterFrame() override;
    void OnClicked() override;
    /// While active, puts the caret at the nearest character boundary.
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { OnDrag(event); }
    /// Moves the selection's free end to the finger, or, beyond the label's edge, starts stepping it that way.
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragStep = 0; }
    /// The text position nearest to a point of the screen, counted as keyboards count; none off the label's plane.
    std::optional<int> PositionAt(Vec2 screenPoint, float* beyondEdge = nullptr) const;
    /// One character a step while the finger is held beyond the label's edge.
    void StepDrag();
    void PlaceSelection(bool shown);
    void Activate();
    /// Takes the back-end's text when it differs; true when it did.
    bool Pull(ManagedKeyboard& keyboard);
    void UpdateLabel();
    void PlaceCaret();
    /// Moves either end of the selection that stands inside a surrogate pair to before it.
    void KeepCaretOffPairs();
    void Raise();
    void Lower();
    SceneObject* Root() const;

    std::string m_Text;
    int m_CharacterLimit = 0;
    int m_CaretPosition = 0;
    int m_CaretSelectPosition = 0;
    bool m_AllowInput = false;
    bool m_ShouldActivateNextUpdate = false;
    float caretBlinkStart = 0;
    /// While a drag is held beyond the label's edge: the way the selection's end moves, in text positions, and when.
    int dragStep = 0;
    double nextDragStepAt = 0;
    /// The input method's unfinished text, as shown.
    std::string composition;
    Handle<Canvas> rootCanvas;
    Handle<InputFieldLockCanvas> instanciateInputFieldLockCanvas;
    /// Keeps the root's place in its layout while the root is on the overlay.
    Handle<SceneObject> bRootRectTransform;

    REFLECT(ManagedKeyboardInputField, Selectable,
            FIELDS(m_TextComponent, m_Placeholder, m_Caret, m_Selection, m_Text, m_CharacterLimit,
                   m_OnActivateInputEvent, m_OnDeactivateInputEvent, onSubmitEdit, onValueChanged, m_CaretBlinkRate,
                   unFocusOnSubmit, submitOnUnFocus, onFocusBehaviour, focusSortingOrder, rootRectTransform,
                   lockBackground, unFocusAuto, moveRootRectTransformToCenter, inputFieldLockCanvas,
                   onFocusBackgroundColor),
            METHODS(ActivateInputField, DeactivateInputField, UnFocusAuto))
};

} // namespace topsix
