/*
 * Turns a stream of finger events into one steady list of touches per frame. Events change
 * `gathering` as they arrive; in the `Input` phase `Publish` copies it to `touches`, which then
 * stays put until the next frame. What remains in `gathering` becomes the start of the next list,
 * and events held back are played into it.
 */
#include "framework/input/TouchScreen.h"

#include "engine/core/Application.h"

#include <algorithm>

namespace topsix::TouchScreen {
namespace {

using platform::FingerEvent;

class Tracker : public Tracked {
public:
    Tracker() {
        App().onInput.Add({this, &Tracker::OnInput});
        App().onPause.Add({this, &Tracker::CancelAll});
        App().On(FramePhase::Input).Add({this, &Tracker::Publish});
    }

    std::vector<Touch> touches;

private:
    void OnInput(const platform::Event& input) {
        if (const auto* event = std::get_if<FingerEvent>(&input); event && event->phase != FingerEvent::Phase::Hover)
            Take(*event);
    }

    void Take(const FingerEvent& event) {
        using enum FingerEvent::Phase;
        const auto sameFinger = [&](const auto& other) { return FingerOf(other) == event.finger; };
        const auto touch = std::ranges::find_if(gathering, sameFinger);
        const bool ended = touch != gathering.end() && !touch->IsOnScreen();
        // Once one event of a finger is held back, its later ones must follow to keep their order.
        // For down, up, down, up within one frame, the last two wait: this frame shows the finger
        // as ended, and the next one shows it as ended again.
        if (std::ranges::any_of(heldBack, sameFinger) || (ended && event.phase == Down)) {
            heldBack.push_back(event);
            return;
        }
        // The rest of a finger that has ended, or that was down before anyone listened.
        if (ended || (touch == gathering.end() && event.phase != Down))
            return;
        const Vec2 position(event.x, event.y);
        if (touch == gathering.end()) {
            gathering.push_back({event.finger, position, TouchPhase::Began});
            return;
        }
        switch (event.phase) {
        // A press during a press means that the release was lost.
        case Down:
            // The old press ends in this frame and the new one begins in the next.
            touch->phase = TouchPhase::Canceled;
            heldBack.push_back(event);
            break;
        case Move:
            touch->position = position;
            // A finger that moves in its first frame still shows as `Began`, at its newest
            // position, so that no press goes unannounced.
            if (touch->phase != TouchPhase::Began)
                touch->phase = TouchPhase::Moved;
            break;
        case Up:
            touch->position = position;
            touch->phase = TouchPhase::Ended;
            break;
        default: touch->phase = TouchPhase::Canceled;
        }
    }

    void Publish() {
        touches = gathering;
        std::erase_if(gathering, [](const Touch& touch) { return !touch.IsOnScreen(); });
        // Stands for a finger that sends nothing until the next `Publish`.
        for (Touch& touch : gathering)
            touch.phase = TouchPhase::Stationary;
        // The list is emptied before the replay, or `Take` would find each finger in it and hold
        // its events back again. A third press in the same frame is held back once more.
        for (const FingerEvent& event : std::exchange(heldBack, {}))
            Take(event);
    }

    // Cancelled touches stay in `gathering` so that the next `Publish` shows them once. Whatever
    // such a finger still sends is ignored until it is pressed anew.
    void CancelAll() {
        for (Touch& touch : gathering)
            if (touch.IsOnScreen())
                touch.phase = TouchPhase::Canceled;
        heldBack.clear();
    }

    // The two overloads let one test search both touches and events.
    static int FingerOf(const Touch& touch) { return touch.fingerId; }
    static int FingerOf(const FingerEvent& event) { return event.finger; }

    /// The touches of the frame to come.
    std::vector<Touch> gathering;
    /// Events of fingers that have ended in the frame to come and are down again.
    std::vector<FingerEvent> heldBack;
};

} // namespace

void Listen() {
    PerRun<Tracker>();
}

const std::vector<Touch>& Touches() {
    return PerRun<Tracker>().touches;
}

} // namespace topsix::TouchScreen
