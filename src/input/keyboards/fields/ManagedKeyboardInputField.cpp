/*
 * Keeps a text field in step with the keyboard back-end that the manager holds. Activation is only
 * requested at first and carried out in `OnAfterFrame`, which on later frames steps a held drag,
 * takes over unfinished text, and either pulls typed text from the keyboard or pushes the field's
 * own selection to it. The text is stored as UTF-8, but caret positions are UTF-16 units, counted
 * from the text's end where `KeyboardCountsFromEnd` holds. While active, the field's root is
 * raised on its own canvas, optionally over an overlay; `DeactivateInputField` undoes that and
 * closes the keyboard.
 */
#include "input/keyboards/fields/ManagedKeyboardInputField.h"

#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/widgets/Button.h"
#include "framework/core/time/SmartTime.h"
#include "input/keyboards/KeyboardManager.h"
#include "input/keyboards/RightToLeft.h"
#include "input/keyboards/fields/InputFieldLockCanvas.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace topsix {
namespace {

/// While a drag is held beyond the label's edge, the selection grows by a character this often, in real seconds.
constexpr float dragStepInterval = 0.05f;

// Looked up afresh on each call and null without a manager, so each caller checks the result.
ManagedKeyboard* Backend() {
    const Handle<KeyboardManager> manager = KeyboardManager::Existing();
    return manager ? manager->ManagedKeyboard() : nullptr;
}

/// The first `limit` units, less a high surrogate that would be left without its partner.
std::u16string Limited(std::u16string text, int limit) {
    // A limit of 0 means no limit.
    if (limit <= 0 || static_cast<int>(text.size()) <= limit)
        return text;
    auto size = static_cast<std::size_t>(limit);
    // With a limit of 3, "ab" and an emoji make four units; the third is the emoji's high half, so
    // the cut falls at 2.
    if ((text[size - 1] & 0xFC00) == 0xD800)
        --size;
    text.resize(size);
    return text;
}

} // namespace

void ManagedKeyboardInputField::Check(const Checker& check) const {
    check.That(m_CharacterLimit >= 0, m_CharacterLimit, "a limit of 0 or more");
}

int ManagedKeyboardInputField::TextLength() const {
    return static_cast<int>(ToUtf16(m_Text).size());
}

void ManagedKeyboardInputField::SetCharacterLimit(int limit) {
    m_CharacterLimit = std::max(0, limit);
    // Running the present text through `SetText` cuts it to the new limit, so "hello" under a
    // limit of 3 becomes "hel". The keyboard is told, but no change event is raised.
    SetText(m_Text, false, true);
    // `SetText` returns early when the text already fits, and would then leave the label as it
    // was.
    UpdateLabel();
}

void ManagedKeyboardInputField::SetText(std::string value, bool sendCallback, bool updateKeyboard) {
    std::u16string clean;
    // Zero units, line feeds and tabs are dropped before the limit is applied, so they use up none
    // of it.
    for (char16_t unit : ToUtf16(value))
        if (unit != 0 && unit != u'\n' && unit != u'\t')
            clean += unit;
    std::string result = ToUtf8(Limited(std::move(clean), m_CharacterLimit));
    // Both comparisons are needed. If the text is "abc" and the value "abc" with a line feed, the
    // cleaned result is equal but the value is not, and the clean text must still go to the
    // keyboard.
    if (result == m_Text && value == m_Text)
        return;
    m_Text = std::move(result);
    if (ManagedKeyboard* keyboard = Backend(); updateKeyboard && keyboard)
        keyboard->SetText(m_Text);
    const int length = TextLength();
    // A caret beyond the new end collapses the selection there: with length 3, caret 5 and other
    // end 1 both become 3. If only the other end lies beyond, it alone moves, and the rest stays
    // selected.
    if (length < m_CaretPosition)
        m_CaretPosition = m_CaretSelectPosition = length;
    else if (length < m_CaretSelectPosition)
        m_CaretSelectPosition = length;
    KeepCaretOffPairs();
    // Raised once text and caret are settled. The label is updated afterwards, so it shows
    // whatever a listener may have set.
    if (sendCallback)
        onValueChanged.Invoke(m_Text);
    UpdateLabel();
}

void ManagedKeyboardInputField::ActivateInputField(bool force) {
    if (!m_TextComponent)
        return;
    // Only records the request; `OnAfterFrame` opens the keyboard. Force skips these checks, but
    // not the need for a label.
    if (force || (IsEnabled() && GetObject()->IsActive() && IsInteractable()))
        m_ShouldActivateNextUpdate = true;
}

void ManagedKeyboardInputField::OnClicked() {
    ActivateInputField(false);
}

// The text position nearest to a screen point, in the keyboard's counting, or nothing if the point
// cannot be mapped into the label. `beyondEdge`, where given, receives -1 left of the label, 1
// right of it and 0 between.
std::optional<int> ManagedKeyboardInputField::PositionAt(Vec2 screenPoint, float* beyondEdge) const {
    const std::optional<Vec2> local = ScreenToLocal(*m_TextComponent->GetObject(), screenPoint);
    if (!local)
        return std::nullopt;
    if (beyondEdge) {
        const Rect area = m_TextComponent->GetRect()->LocalRect();
        *beyondEdge = local->x < area.min.x ? -1.f : local->x > area.Max().x ? 1.f : 0.f;
    }
    const int nearest = m_TextComponent->GetLayout().PositionNearest(*local);
    // The layout counts from the start, so 3 in a right-to-left text of 10 units becomes 7. The
    // clamp matters while unfinished text makes the label longer than the stored text: 6 in a text
    // of 4 units gives 4.
    const int position = std::clamp(KeyboardCountsFromEnd() ? TextLength() - nearest : nearest, 0, TextLength());
    return Selection{position, 0}.Cleaned(ToUtf16(m_Text)).start;
}

void ManagedKeyboardInputField::OnPointerDown(const PointerEvent& event) {
    if (!m_AllowInput || !m_TextComponent)
        return;
    if (const std::optional<int> position = PositionAt(event.position)) {
        // Both ends start at the touch. A drag then moves only `m_CaretSelectPosition`, and the
        // caret stays as the fixed end.
        m_CaretPosition = m_CaretSelectPosition = *position;
        caretBlinkStart = SmartTime::Current();
    }
}

void ManagedKeyboardInputField::OnDrag(const PointerEvent& event) {
    float beyond = 0;
    const std::optional<int> position =
        m_AllowInput && m_TextComponent ? PositionAt(event.position, &beyond) : std::nullopt;
    // Inside the label the selection follows the finger directly, and the timed growth stops.
    if (!position || beyond == 0) {
        dragStep = 0;
        if (position)
            m_CaretSelectPosition = *position;
        return;
    }
    // Leftwards is towards the start of a text read from the left, and towards the end of one read from the right,
    // from which keyboards then count: one character less either way. A finger that goes on moving out there keeps
    // the pace.
    const int step = beyond < 0 ? -1 : 1;
    // Only a new direction, or leaving the label, makes a step due at once; `StepDrag` spaces the
    // later ones.
    if (std::exchange(dragStep, step) != step)
        nextDragStepAt = Time::UnscaledNow();
}

void ManagedKeyboardInputField::StepDrag() {
    if (dragStep == 0 || !m_AllowInput || Time::UnscaledNow() < nextDragStepAt)
        return;
    // Counted from now and not from the missed time, so a frame of 0.2 s moves one character
    // instead of catching up with four.
    nextDragStepAt = Time::UnscaledNow() + dragStepInterval;
    const std::u16string text = ToUtf16(m_Text);
    const int length = static_cast<int>(text.size());
    int next = std::clamp(m_CaretSelectPosition + dragStep, 0, length);
    // A character outside the BMP is passed over whole.
    if (SplitsPair(text, KeyboardCountsFromEnd() ? length - next : next))
        next = std::clamp(next + dragStep, 0, length);
    m_CaretSelectPosition = next;
}

void ManagedKeyboardInputField::Activate() {
    ManagedKeyboard* keyboard = Backend();
    // The request was already cleared by the caller, so without a back-end it is dropped and
    // activation must be asked for again.
    if (!keyboard)
        return;
    m_OnActivateInputEvent.Invoke();
    keyboard->Open(this, m_Text);
    // Paired with the removal in `DeactivateInputField`; one left behind would bring later submits
    // to a field that is not typing.
    keyboard->onSubmit.Add({this, &ManagedKeyboardInputField::OnSubmitFromKeyboard});
    // Must be set before `ApplyFocusBehaviour`, which sends the selection to the keyboard only
    // while input is allowed.
    m_AllowInput = true;
    ApplyFocusBehaviour();
    Raise();
}

SceneObject* ManagedKeyboardInputField::Root() const {
    // `Raise` and `Lower` each ask for the root, so `rootRectTransform` must not change while the
    // field is active.
    return rootRectTransform ? rootRectTransform.Get() : GetObject();
}

void ManagedKeyboardInputField::Raise() {
    SceneObject* root = Root();
    rootCanvas = root->AddComponent<Canvas>();
    rootCanvas->sortingOrder = focusSortingOrder;
    if (!lockBackground || !inputFieldLockCanvas)
        return;
    // Copied for each activation, so the colour and handler set below go away with the copy in
    // `Lower`.
    SceneObject* overlay = inputFieldLockCanvas->GetObject()->Copy();
    overlay->SetActive(true);
    instanciateInputFieldLockCanvas = overlay->GetComponent<InputFieldLockCanvas>();
    InputFieldLockCanvas& lock = *instanciateInputFieldLockCanvas;
    // One below the root's canvas, so the field is drawn over the overlay: at 100, the overlay
    // gets 99.
    lock.canvas->sortingOrder = focusSortingOrder - 1;
    if (lock.background)
        lock.background->color = onFocusBackgroundColor;
    if (unFocusAuto && lock.button)
        lock.button->onClick.Add({this, &ManagedKeyboardInputField::UnFocusAuto});
    if (!moveRootRectTransformToCenter || !lock.noKeyboardRectTransform)
        return;
    // The buffer holds the root's place while the root sits in the overlay. It has to take over
    // parent, placement and sibling index before the root is moved, since `Lower` restores them
    // from it.
    SceneObject* buffer = SceneObject::Create(root->name + "[Buffer]", root->Parent());
    buffer->AddComponent<RectTransform>()->CopyPlacement(*root->GetRect());
    buffer->SetSiblingIndex(root->SiblingIndex());
    bRootRectTransform = buffer;
    root->SetParent(lock.noKeyboardRectTransform.Get());
    root->GetRect()->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    root->GetRect()->SetAnchoredPosition(Vec2(0));
}

void ManagedKeyboardInputField::Lower() {
    SceneObject* root = Root();
    // Only a root that was moved has a buffer. It must leave the overlay before the overlay is
    // destroyed below, or it would go with it.
    if (SceneObject* buffer = bRootRectTransform.Get()) {
        root->SetParent(buffer->Parent());
        root->SetSiblingIndex(buffer->SiblingIndex());
        // Copied once the old parent is back, because anchors are relative to the parent.
        root->GetRect()->CopyPlacement(*buffer->GetRect());
        buffer->Destroy();
        bRootRectTransform = nullptr;
    }
    if (rootCanvas)
        rootCanvas->DestroyComponent();
    if (instanciateInputFieldLockCanvas)
        instanciateInputFieldLockCanvas->GetObject()->Destroy();
}

void ManagedKeyboardInputField::ApplyFocusBehaviour() {
    const int length = TextLength();
    if (onFocusBehaviour == OnFocusBehaviours::GoToEnd) {
        // The end of the text is 0 when positions are counted from there.
        m_CaretPosition = m_CaretSelectPosition = KeyboardCountsFromEnd() ? 0 : length;
    } else {
        // Selects everything: a text of 5 units gives caret 5, other end 0, and {0, 5} for the
        // keyboard.
        m_CaretPosition = length;
        m_CaretSelectPosition = 0;
    }
    caretBlinkStart = SmartTime::Current();
    if (ManagedKeyboard* keyboard = Backend(); keyboard && m_AllowInput)
        keyboard->SetSelection(
            {std::min(m_CaretPosition, m_CaretSelectPosition), std::abs(m_CaretPosition - m_CaretSelectPosition)});
    UpdateLabel();
}

void ManagedKeyboardInputField::DeactivateInputField() {
    // Unfocusing, disabling and submitting all lead here, so a second call must do nothing.
    if (!m_AllowInput)
        return;
    // Cleared before the events, so a listener that deactivates the field again does not submit
    // twice.
    m_AllowInput = false;
    m_ShouldActivateNextUpdate = false;
    // A field made inert while typing raises neither a submit nor a deactivation event, but is
    // still closed and lowered below.
    if (m_TextComponent && IsInteractable()) {
        if (submitOnUnFocus)
            onSubmitEdit.Invoke(m_Text);
        m_OnDeactivateInputEvent.Invoke();
        m_CaretPosition = m_CaretSelectPosition = 0;
    }
    // The keyboard goes with the field, even one made inert while it was typing: left open, it would go on serving
    // a field that no longer listens.
    if (ManagedKeyboard* keyboard = Backend()) {
        keyboard->Close();
        keyboard->onSubmit.Remove({this, &ManagedKeyboardInputField::OnSubmitFromKeyboard});
    }
    // An input method's unfinished text went with the keyboard.
    composition.clear();
    Lower();
    UpdateLabel();
}

void ManagedKeyboardInputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void ManagedKeyboardInputField::UnFocusAuto() {
    Log::Info("Keyboard UnFocus Auto");
    DeactivateInputField();
}

void ManagedKeyboardInputField::OnSubmitFromKeyboard() {
    // What the keyboard typed in this frame before its submit belongs to the answer, though the frame's sync is yet
    // to come.
    if (ManagedKeyboard* keyboard = Backend())
        Pull(*keyboard);
    // Each path submits at most once. With `submitOnUnFocus` the deactivation raises the submit
    // itself, so raising it here as well would send the answer twice.
    if (!unFocusOnSubmit) {
        onSubmitEdit.Invoke(m_Text);
    } else if (!submitOnUnFocus) {
        onSubmitEdit.Invoke(m_Text);
        DeactivateInputField();
    } else {
        DeactivateInputField();
    }
}

// Takes the keyboard's text and selection if its text differs from the field's, and tells whether
// it did. On false the field's own selection may be pushed the other way.
bool ManagedKeyboardInputField::Pull(ManagedKeyboard& keyboard) {
    const std::string typed = keyboard.Text();
    if (typed == m_Text)
        return false;
    std::u16string rebuilt;
    // Units 13 and 3 become line feeds and zero units are dropped; line feeds and tabs stay,
    // unlike in `SetText`.
    for (char16_t unit : ToUtf16(typed))
        if (unit == 13 || unit == 3)
            rebuilt += u'\n';
        else if (unit != 0)
            rebuilt += unit;
    m_Text = ToUtf8(Limited(std::move(rebuilt), m_CharacterLimit));
    const Selection selection = keyboard.GetSelection();
    const int length = TextLength();
    // The caret takes the far end and the anchor the near one, whatever the length's sign: {2, 3}
    // and {5, -3} both give caret 5 and anchor 2.
    const int caret = std::clamp(std::max(selection.start, selection.start + selection.length), 0, length);
    const int anchor = std::clamp(std::min(selection.start, selection.start + selection.length), 0, length);
    if (caret != m_CaretPosition || anchor != m_CaretSelectPosition)
        caretBlinkStart = SmartTime::Current();
    m_CaretPosition = caret;
    m_CaretSelectPosition = anchor;
    KeepCaretOffPairs();
    // If filtering or the limit changed the text, the keyboard has to get the result. Otherwise it
    // would differ again in the next frame, and the change event would repeat.
    if (m_Text != typed)
        keyboard.SetText(m_Text);
    onValueChanged.Invoke(m_Text);
    UpdateLabel();
    return true;
}

void ManagedKeyboardInputField::KeepCaretOffPairs() {
    const std::u16string text = ToUtf16(m_Text);
    // A position between the two halves moves back by one: in "a" followed by an emoji, 2 becomes
    // 1.
    for (int* end : {&m_CaretPosition, &m_CaretSelectPosition})
        if (SplitsPair(text, *end))
            --*end;
}

void ManagedKeyboardInputField::OnAfterFrame() {
    if (m_ShouldActivateNextUpdate) {
        // Cleared first, so a request is tried once; a field already active ignores it. After
        // activating, the frame ends here and syncing starts with the next one.
        m_ShouldActivateNextUpdate = false;
        if (!m_AllowInput)
            return Activate();
    }
    ManagedKeyboard* keyboard = Backend();
    // An inactive field still passes through `PlaceCaret`, which then hides caret and selection.
    if (!m_AllowInput || !keyboard)
        return PlaceCaret();
    StepDrag();
    // Taken before the text, so that when an input method commits, the label drawn by `Pull` no
    // longer adds the unfinished part to the finished one.
    if (std::string composing = keyboard->Composition(); composing != composition) {
        composition = std::move(composing);
        UpdateLabel();
    }
    // New text from the keyboard wins, along with its selection. Only without any does the field's
    // selection, perhaps moved by a tap or drag, go to the keyboard, and only if it differs.
    if (!Pull(*keyboard)) {
        const Selection own{std::min(m_CaretPosition, m_CaretSelectPosition),
                            std::abs(m_CaretPosition - m_CaretSelectPosition)};
        if (own != keyboard->GetSelection())
            keyboard->SetSelection(own);
    }
    PlaceCaret();
}

void ManagedKeyboardInputField::UpdateLabel() {
    if (!m_TextComponent)
        return;
    // One line: the label never wraps.
    m_TextComponent->SetWrap(false);
    if (m_Placeholder)
        m_Placeholder->GetObject()->SetActive(m_Text.empty() && composition.empty());
    // Set again on each update, so the label follows a change of locale.
    m_TextComponent->SetRightToLeft(KeyboardCountsFromEnd());
    if (!m_AllowInput || composition.empty())
        return m_TextComponent->SetText(m_Text);
    // The unfinished text stands at the caret.
    std::u16string shown = ToUtf16(m_Text);
    const int length = static_cast<int>(shown.size());
    // In a right-to-left text of 5 units, caret 1 is index 4. The clamp is needed because
    // inserting beyond the string's end would throw.
    const int at = std::clamp(KeyboardCountsFromEnd() ? length - m_CaretPosition : m_CaretPosition, 0, length);
    shown.insert(static_cast<std::size_t>(at), ToUtf16(composition));
    m_TextComponent->SetText(ToUtf8(shown));
}

void ManagedKeyboardInputField::PlaceCaret() {
    if (!m_TextComponent)
        return;
    // Caret and selection are never shown together.
    const bool selecting = m_AllowInput && m_CaretPosition != m_CaretSelectPosition;
    PlaceSelection(selecting);
    if (!m_Caret)
        return;
    // One period is twice the rate: at 0.5 the caret is on for the first half second and off for
    // the next. Resetting `caretBlinkStart` shows it at once. The small margin keeps it on at
    // exactly the half.
    const bool blinkOn =
        m_AllowInput && !selecting &&
        std::fmod(SmartTime::Current() - caretBlinkStart, m_CaretBlinkRate * 2) < m_CaretBlinkRate + 1e-4f;
    m_Caret->GetObject()->SetActive(blinkOn);
    if (!blinkOn)
        return;
    // Keyboards count from the end of a right-to-left text; the label's layout counts from its start.
    const int length = TextLength();
    const int position = KeyboardCountsFromEnd() ? length - m_CaretPosition : m_CaretPosition;
    const std::u16string shown = ToUtf16(m_TextComponent->ShownText());
    // The label's shown text may differ in length from the stored one, and the layout is asked
    // only for positions inside it.
    const int clamped = std::clamp(position, 0, static_cast<int>(shown.size()));
    const Rect at = m_TextComponent->GetLayout().CaretAt(clamped);
    RectTransform* caret = m_Caret->GetRect();
    caret->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    // The caret stands under the label, anchored at its centre.
    caret->SetAnchoredPosition(at.Center() - m_TextComponent->GetRect()->LocalRect().Center());
    caret->SetHeight(at.size.y);
}

void ManagedKeyboardInputField::PlaceSelection(bool shown) {
    if (!m_Selection)
        return;
    m_Selection->GetObject()->SetActive(shown);
    if (!shown)
        return;
    // In the label's own order, from its start.
    const int length = TextLength();
    int from = std::min(m_CaretPosition, m_CaretSelectPosition), to = std::max(m_CaretPosition, m_CaretSelectPosition);
    // Mirroring swaps the ends: 2 and 5 in a text of 10 units become 5 and 8, still in rising
    // order.
    if (KeyboardCountsFromEnd())
        std::tie(from, to) = std::pair(length - to, length - from);
    const int shownLength = static_cast<int>(ToUtf16(m_TextComponent->ShownText()).size());
    const std::vector<Rect> pieces =
        m_TextComponent->GetLayout().SelectionRects(std::clamp(from, 0, shownLength), std::clamp(to, 0, shownLength));
    // Nothing to cover, so the band is hidden again; `front` below needs at least one piece.
    if (pieces.empty())
        return m_Selection->GetObject()->SetActive(false);
    // Text of both directions may give several pieces; one band covers them.
    Vec2 low = pieces.front().min, high = pieces.front().Max();
    for (const Rect& piece : pieces) {
        low = glm::min(low, piece.min);
        high = glm::max(high, piece.Max());
    }
    RectTransform* band = m_Selection->GetRect();
    band->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    // The offset from the label's centre to the band's middle: edges at 10 and 50 put the middle
    // at 30, with a width of 40.
    band->SetAnchoredPosition((low + high) * 0.5f - m_TextComponent->GetRect()->LocalRect().Center());
    band->SetSize(high - low);
}

} // namespace topsix
