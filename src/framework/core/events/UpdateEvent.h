/*
 * Turns the engine's calls on one component into bus events that any object can listen to. Each
 * override fetches its event through the static accessor and invokes it, so listeners deal with
 * the bus and not with this component.
 */
#pragma once

#include "framework/core/events/EventBus.h"
#include "framework/core/singletons/SingletonAutoInitialize.h"

namespace topsix {

/// Passes the engine's ticks on to things that are not components:
///
///     UpdateEvent::OnUpdate().AddListener({this, &Walker::Step});
class UpdateEvent : public SingletonAutoInitialize<UpdateEvent> {
public:
    // Each event is a struct of its own because the bus finds events by type. Plain aliases of
    // `EventBusAction<>` would all share one object and one list of listeners.
    struct OnUpdateEvent : EventBus::EventBusAction<> {};
    struct OnFixedUpdateEvent : EventBus::EventBusAction<> {};
    struct OnLateUpdateEvent : EventBus::EventBusAction<> {};
    struct OnApplicationFocusEvent : EventBus::EventBusAction<> {};
    struct OnApplicationPauseEvent : EventBus::EventBusAction<> {};

    // The bus makes the event on first use, so a listener can be added before the first tick.
    static OnUpdateEvent& OnUpdate() { return EventBus::Get<OnUpdateEvent>(); }
    static OnFixedUpdateEvent& OnFixedUpdate() { return EventBus::Get<OnFixedUpdateEvent>(); }
    static OnLateUpdateEvent& OnLateUpdate() { return EventBus::Get<OnLateUpdateEvent>(); }
    /// Raised when the game comes back from a pause.
    static OnApplicationFocusEvent& OnAppFocus() { return EventBus::Get<OnApplicationFocusEvent>(); }
    static OnApplicationPauseEvent& OnAppPause() { return EventBus::Get<OnApplicationPauseEvent>(); }

private:
    void OnFrame() override { OnUpdate().Invoke(); }
    void OnPhysicsStep() override { OnFixedUpdate().Invoke(); }
    void OnAfterFrame() override { OnLateUpdate().Invoke(); }
    void OnAppResumed() override { OnAppFocus().Invoke(); }
    void OnAppPaused() override { OnAppPause().Invoke(); }

    REFLECT(UpdateEvent, SingletonAutoInitialize)
};

} // namespace topsix
