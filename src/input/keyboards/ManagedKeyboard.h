#pragma once

#include "engine/core/Callback.h"
#include "input/keyboards/Selection.h"

#include <string>

namespace topsix {

class ManagedKeyboardInputField;

/// A keyboard back-end: shows a keyboard for one text field, holds the text and selection being typed, tells its
/// height and when the user submits. The field pulls `Text` and `GetSelection` every frame and pushes its own back.
/// Positions count UTF-16 units; where the locale writes from right to left they count from the end of the text.
///
/// The fully-open latch: `Open` arranges for it to be set at the back-end's own moment, after which
/// `WhenTotallyOpened` calls back at once; callbacks queued before run then. `Close` clears it and drops the queue.
class ManagedKeyboard : public Tracked {
public:
    /// Invoked once for each submit of the user's.
    Callback<> onSubmit;

    virtual bool IsOpened() const = 0;
    virtual std::string Text() const = 0;
    /// Never submits.
    virtual void SetText(std::string text) = 0;
    virtual Selection GetSelection() const = 0;
    virtual void SetSelection(Selection selection) = 0;
    /// Screen pixels taken from the bottom. Asked every frame.
    virtual int Height() const = 0;
    /// Serves `field`, starting from `text`, the field's own. An override calls this first.
    virtual void Open(ManagedKeyboardInputField* field, std::string text);
    /// An override calls this first.
    virtual void Close();
    /// Releases all that it made. Called once, on a closed back-end.
    virtual void Destroy() = 0;
    virtual void OnApplicationFocus(bool) {}
    /// An input method's text not yet done, which the field shows at its caret; not part of `Text`.
    virtual std::string Composition() const { return {}; }

    ManagedKeyboardInputField* GetManagedKeyboardInputField() const { return managedKeyboardInputField; }
    void WhenTotallyOpened(const Callback<>& callback);
    /// Sets the latch, and calls back what waits for it; again before the next `Close`, it does nothing.
    void IsTotallyOpen();
    bool IsTotallyOpened() const { return isTotallyOpened; }

private:
    ManagedKeyboardInputField* managedKeyboardInputField = nullptr;
    Callback<> whenTotallyOpenedCallback;
    bool isTotallyOpened = false;
};

} // namespace topsix
