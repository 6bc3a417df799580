#include "input/keyboards/ManagedKeyboard.h"

namespace topsix {

void ManagedKeyboard::Open(ManagedKeyboardInputField* field, std::string) {
    managedKeyboardInputField = field;
}

void ManagedKeyboard::Close() {
    isTotallyOpened = false;
    whenTotallyOpenedCallback.Clear();
}

void ManagedKeyboard::WhenTotallyOpened(const Callback<>& callback) {
    if (isTotallyOpened)
        callback.Invoke();
    else
        whenTotallyOpenedCallback.Add(callback);
}

void ManagedKeyboard::IsTotallyOpen() {
    // A latch set again, as by the delay of an earlier opening, calls nobody twice.
    if (isTotallyOpened)
        return;
    isTotallyOpened = true;
    whenTotallyOpenedCallback.Invoke();
}

} // namespace topsix
