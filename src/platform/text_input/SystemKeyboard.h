#pragma once

#include "platform/text_input/TypedLine.h"

namespace topsix::platform {

/// The platform's own on-screen keyboard, one line at a time. On a desktop the physical keyboard and its input method
/// type into it: the game hands it the events of the window while it is active.
class SystemKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };
    /// The share of the screen's height that it covers.
    static constexpr float heightShare = 0.36f;

    explicit SystemKeyboard(std::u16string text);

    TypedLine line;
    /// The keyboard's own line that shows the text is hidden: the game shows it.
    bool hideInput = false;

    Status GetStatus() const { return status; }
    bool IsActive() const { return active; }
    /// Put away: a hidden keyboard is lost from focus and types nothing more.
    void SetActive(bool value);
    /// Types the event, when visible; Return finishes the keyboard.
    void Handle(const Event& event);
    /// The height that it covers at the bottom, in pixels.
    static float AreaHeight(int screenHeight) { return static_cast<float>(screenHeight) * heightShare; }

private:
    Status status = Status::Visible;
    bool active = true;
};

} // namespace topsix::platform
