/*
 * Translates SDL events into a queue that `Take` empties. Mouse and touches share one path:
 * positions become fractions of the window, then pixels from the viewport's bottom left. `held`
 * remembers the last event of each finger that is down, which decides whether later moves and
 * releases count and supplies the position for a cancel. `Resize` must come before `Add`, as
 * positions are worked out from the sizes it stores.
 */
#include "platform/desktop/EventTranslator.h"

#include <SDL.h>

#include <algorithm>

namespace topsix::platform {
namespace {

using Key = KeyEvent::Key;
using Phase = FingerEvent::Phase;

// Goes by the keycode, which follows the keyboard layout, while `PositionOf` goes by the scancode,
// the physical key.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return Key::Other;
    }
}

char PositionOf(SDL_Scancode code) {
    // The scancodes from A to the slash, in order; Return, Escape, Backspace and Tab lie among them.
    constexpr char typed[] = "abcdefghijklmnopqrstuvwxyz1234567890\0\0\0\0 -=[]\\\\;'`,./";
    // Ties the table's length to the scancode range, so a dropped or added character does not
    // compile. For example, the key 1 has scancode 30, and 30 - 4 = 26 is the index of '1'.
    static_assert(sizeof typed - 1 == SDL_SCANCODE_SLASH - SDL_SCANCODE_A + 1);
    return code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_SLASH ? typed[code - SDL_SCANCODE_A] : 0;
}

KeyEvent Translate(const SDL_KeyboardEvent& event) {
    // Right Alt is left out on purpose of the mask: on many layouts it is AltGr, which types
    // characters.
    const bool shortcut = event.keysym.mod & (KMOD_CTRL | KMOD_LALT | KMOD_GUI);
    return {.key = KeyOf(event.keysym.sym),
            .down = event.type == SDL_KEYDOWN,
            .repeat = event.repeat != 0,
            .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
            .position = shortcut ? '\0' : PositionOf(event.keysym.scancode)};
}

} // namespace

void EventTranslator::Resize(Size newPoints, Size newPixels) {
    points = newPoints;
    pixels = newPixels;
}

void EventTranslator::Add(const SDL_Event& event) {
    const auto addTouch = [&](Phase phase) {
        AddFinger(phase, {event.tfinger.touchId, event.tfinger.fingerId}, event.tfinger.x, event.tfinger.y);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            AddMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        // SDL reports motion whether or not the button is down; only a press that was accepted in
        // `AddFinger` makes it a move.
        AddMouse(held.contains(mouse) ? Phase::Move : Phase::Hover, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN: addTouch(Phase::Down); break;
    case SDL_FINGERMOTION: addTouch(Phase::Move); break;
    case SDL_FINGERUP: addTouch(Phase::Up); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: events.emplace_back(Translate(event.key)); break;
    case SDL_TEXTINPUT: events.emplace_back(TextEvent{event.text.text}); break;
    case SDL_TEXTEDITING: events.emplace_back(TextEvent{event.edit.text, true}); break;
    case SDL_TEXTEDITING_EXT:
        events.emplace_back(TextEvent{event.editExt.text, true});
        // SDL hands the extended text over on the heap and leaves freeing it to the receiver, so
        // this comes after the event is built.
        SDL_free(event.editExt.text);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false); break;
        // The release may go to another window and never arrive here, so whatever is held ends
        // now.
        case SDL_WINDOWEVENT_FOCUS_LOST: CancelFingers(); break;
        }
        break;
    case SDL_QUIT: events.emplace_back(LifeEvent::Quit); break;
    }
}

void EventTranslator::AddMouse(Phase phase, int x, int y) {
    // Half a unit aims at the middle of the point. In a window 540 points and 1080 pixels wide, x
    // = 269 becomes 269.5 / 540 and lands on pixel 539.
    AddFinger(phase, mouse, (x + 0.5f) / points.width, (y + 0.5f) / points.height);
}

void EventTranslator::AddFinger(Phase phase, Source source, float across, float down) {
    // SDL counts down from the top and the viewport up from the bottom, hence 1 - down. In
    // 1600x900 pixels the viewport is 506 wide at x = 547, so a touch at (0.5, 0.25) becomes (253,
    // 675).
    const Viewport viewport = Viewport::Within(pixels);
    FingerEvent event{phase, FingerEvent::mouse, across * pixels.width - viewport.x,
                      (1 - down) * pixels.height - viewport.y};
    if (phase == Phase::Down) {
        // A second press of a held source is dropped too. Only the press is tested against the
        // edges: a finger that started inside may move and lift outside.
        if (held.contains(source) || event.x < 0 || event.y < 0 || event.x > viewport.width ||
            event.y > viewport.height)
            return;
        if (source != mouse)
            event.finger = FreeFingerNumber();
        held[source] = event;
    } else if (phase != Phase::Hover) {
        const auto finger = held.find(source);
        // The finger was ignored when it went down or has been cancelled since; its remaining
        // events are dropped until it goes down anew.
        if (finger == held.end())
            return;
        // The number given at the press stays with the finger until it lifts.
        event.finger = finger->second.finger;
        finger->second = event;
        if (phase == Phase::Up)
            held.erase(finger);
    }
    events.emplace_back(event);
}

int EventTranslator::FreeFingerNumber() const {
    int number = 0;
    // With 0 and 2 taken this gives 1.
    while (std::ranges::any_of(held, [&](const auto& entry) { return entry.second.finger == number; }))
        ++number;
    return number;
}

void EventTranslator::SetPaused(bool pause) {
    // Restoring and maximising may both report the same state; only a real change goes on.
    if (std::exchange(paused, pause) == pause)
        return;
    // Queued ahead of the pause, so the game sees its fingers end first.
    CancelFingers();
    events.emplace_back(pause ? LifeEvent::Pause : LifeEvent::Resume);
}

void EventTranslator::CancelFingers() {
    // Emptying `held` in the same step makes later moves and releases of these fingers count for
    // nothing.
    for (auto& [source, finger] : std::exchange(held, {})) {
        finger.phase = Phase::Cancel;
        events.emplace_back(finger);
    }
}

} // namespace topsix::platform
