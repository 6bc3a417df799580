#pragma once

#include <string>
#include <variant>

namespace topsix::platform {

/// A finger, or the mouse acting as one. Positions are screen pixels from the bottom left.
struct FingerEvent {
    /// `Hover` is the mouse moving with no button held; `Cancel` ends a finger without a click.
    enum class Phase { Down, Move, Up, Cancel, Hover };
    static constexpr int mouse = -1;

    Phase phase = Phase::Down;
    int finger = 0;
    float x = 0;
    float y = 0;
};

/// A physical key going down (again while it is held) or up.
struct KeyEvent {
    enum class Key { Other, Backspace, Delete, Return, Escape, Left, Right, Home, End };

    Key key = Key::Other;
    bool down = true;
    bool repeat = false;
    bool shift = false;
    /// What a US keyboard types, unshifted, at this key's position; 0 for keys that type nothing.
    char position = 0;
};

/// Typed text. While `composing`, it is the input method's unfinished text and replaces the previous one.
struct TextEvent {
    std::string text;
    bool composing = false;
};

enum class LifeEvent { Pause, Resume, Quit };

using Event = std::variant<FingerEvent, KeyEvent, TextEvent, LifeEvent>;

} // namespace topsix::platform
