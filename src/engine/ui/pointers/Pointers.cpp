#include "engine/ui/pointers/Pointers.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/pointers/Pointer.h"

#include <map>

namespace topsix::Pointers {
namespace {

using platform::FingerEvent;

constexpr float dragThresholdInches = 1.f / 16;
constexpr float fallbackDotsPerInch = 160;

class Dispatcher : public Tracked {
public:
    Dispatcher() {
        App().onInput.Add({this, &Dispatcher::OnInput});
        App().onPause.Add({this, &Dispatcher::CancelAll});
        App().On(FramePhase::Input).Add({this, &Dispatcher::RefreshAll});
    }

    /// Fingers while they are down, and the mouse while it is in the window.
    std::map<int, Pointer> pointers;
    Handle<SceneObject> selected;

private:
    void OnInput(const platform::Event& input) {
        const auto* event = std::get_if<FingerEvent>(&input);
        if (!event)
            return;
        Pointer& pointer = pointers.try_emplace(event->finger, event->finger, Vec2(event->x, event->y)).first->second;
        Apply(*event, pointer);
        const bool hovers = event->finger == FingerEvent::mouse && event->phase != FingerEvent::Phase::Cancel;
        if (!pointer.IsDown() && !hovers) {
            pointer.Leave();
            pointers.erase(event->finger);
        }
    }

    void Apply(const FingerEvent& event, Pointer& pointer) {
        using enum FingerEvent::Phase;
        // The rest of a finger that a pause has cancelled.
        if (!pointer.IsDown() && event.phase != Down && event.finger != FingerEvent::mouse)
            return;
        // A `Down` or `Hover` during a press means that its release was lost.
        if (event.phase != Move && event.phase != Up)
            pointer.Cancel();
        if (event.phase == Cancel)
            return;

        if (IsDragged(pointer.DragCandidate()))
            pointer.GiveUpDragCandidate();
        pointer.MoveTo({event.x, event.y});
        if (event.phase == Down)
            pointer.Press();
        else if (event.phase == Up)
            pointer.Release();
    }

    bool IsDragged(const SceneObject* object) const {
        for (const auto& [finger, pointer] : pointers)
            if (object && pointer.Dragged() == object)
                return true;
        return false;
    }

    void RefreshAll() {
        for (auto& [finger, pointer] : pointers)
            pointer.Refresh();
    }

    void CancelAll() {
        for (auto& [finger, pointer] : std::exchange(pointers, {})) {
            pointer.Cancel();
            pointer.Leave();
        }
    }
};

} // namespace

void Listen() {
    PerRun<Dispatcher>();
}

bool IsOverUi(int finger) {
    const auto& pointers = PerRun<Dispatcher>().pointers;
    const auto found = pointers.find(finger);
    return found != pointers.end() && found->second.Over();
}

float DragThreshold() {
    const float dotsPerInch = App().Display().dotsPerInch;
    return dragThresholdInches * (dotsPerInch > 0 ? dotsPerInch : fallbackDotsPerInch);
}

SceneObject* Selected() {
    return PerRun<Dispatcher>().selected;
}

void Select(SceneObject* object) {
    PerRun<Dispatcher>().selected = object;
}

} // namespace topsix::Pointers
