/*
 * Feeds events to one `TypedLine` while the status is Visible; Return or deactivation ends that
 * for good, as nothing here sets Visible again, so the next text needs a new keyboard.
 */
#include "platform/text_input/SystemKeyboard.h"

namespace topsix::platform {

SystemKeyboard::SystemKeyboard(std::u16string text) {
    line.SetText(std::move(text));
    const int end = static_cast<int>(line.text.size());
    line.SetSelection(end, end);
}

void SystemKeyboard::SetActive(bool value) {
    active = value;
    if (!active && status == Status::Visible)
        status = Status::LostFocus;
}

void SystemKeyboard::Handle(const Event& event) {
    if (status != Status::Visible)
        return;
    if (line.Apply(event) == TypedLine::Result::Return)
        status = Status::Done;
}

} // namespace topsix::platform
