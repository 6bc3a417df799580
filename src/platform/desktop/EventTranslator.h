#pragma once

#include "platform/Event.h"
#include "platform/desktop/Viewport.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

union SDL_Event;

namespace topsix::platform {

/// Turns the window's events into the game's. Every finger that goes down ends with one `Up` or `Cancel`; one that
/// goes down beside the viewport is ignored. Touches take the lowest free number from 0.
class EventTranslator {
public:
    /// The window's size in both of its units.
    void Resize(Size points, Size pixels);
    void Add(const SDL_Event& event);
    std::vector<Event> Take() { return std::exchange(events, {}); }

private:
    /// A device and one of its touches.
    using Source = std::pair<std::int64_t, std::int64_t>;
    static constexpr Source mouse{-1, -1};

    void AddMouse(FingerEvent::Phase phase, int x, int y);
    /// The position is in fractions of the window, from its top left.
    void AddFinger(FingerEvent::Phase phase, Source source, float across, float down);
    int FreeFingerNumber() const;
    void SetPaused(bool paused);
    void CancelFingers();

    Size points{1, 1};
    Size pixels{1, 1};
    std::map<Source, FingerEvent> held;
    bool paused = false;
    std::vector<Event> events;
};

} // namespace topsix::platform
