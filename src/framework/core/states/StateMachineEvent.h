#pragma once

#include "framework/core/events/EventBus.h"
#include "framework/core/events/TickListener.h"
#include "framework/core/extensions/NestedTypes.h"

#include <algorithm>

namespace topsix {

/// A state machine whose states are classes, each with events that others can follow. The context `T` owns the machine
/// and has the states among its nested classes:
///
///     struct Intro : StateMachineEvent<Show>::StateOf<Intro> { void OnStart() override; };
///     using NestedTypes = TypeList<Intro, Outro>;
///     Show::Intro::OnEndEvent().AddListener(...);
template <class T>
class StateMachineEvent {
public:
    struct OnStartEvent : EventBus::EventBusAction<> {};
    struct OnUpdateEvent : EventBus::EventBusAction<> {};
    struct OnFixedUpdateEvent : EventBus::EventBusAction<> {};
    struct OnLateUpdateEvent : EventBus::EventBusAction<> {};
    struct OnEndEvent : EventBus::EventBusAction<> {};

    class State {
    public:
        virtual ~State() = default;
        T* Context() const { return context; }

        virtual void SetLevel(T* level) { context = level; }
        virtual EventBus::EventBusHub& EventBusHubInstance() const = 0;
        virtual void OnStart() {}
        virtual void OnUpdate() {}
        virtual void OnFixedUpdate() {}
        virtual void OnLateUpdate() {}
        virtual void OnEnd() {}

    private:
        T* context = nullptr;
    };

    /// The base of the state class `S`. Each event is raised after the hook of the same name.
    template <class S>
    class StateOf : public State {
    public:
        static auto& OnStartEvent() { return Event<StateMachineEvent::OnStartEvent>(); }
        static auto& OnUpdateEvent() { return Event<StateMachineEvent::OnUpdateEvent>(); }
        static auto& OnFixedUpdateEvent() { return Event<StateMachineEvent::OnFixedUpdateEvent>(); }
        static auto& OnLateUpdateEvent() { return Event<StateMachineEvent::OnLateUpdateEvent>(); }
        static auto& OnEndEvent() { return Event<StateMachineEvent::OnEndEvent>(); }

        EventBus::EventBusHub& EventBusHubInstance() const override { return PerRun<Hub>(); }

    private:
        struct Hub : EventBus::EventBusHub {};

        template <class E>
        static EventBus::EventBusAction<>& Event() {
            return PerRun<Hub>().template Get<E>();
        }
    };

    /// Makes the context's states; none is current.
    explicit StateMachineEvent(T* context) : context(context) {
        AddStates(typename T::NestedTypes());
        ticks.Start([this] { Tick<OnUpdateEvent>(&State::OnUpdate); },
                    [this] { Tick<OnFixedUpdateEvent>(&State::OnFixedUpdate); },
                    [this] { Tick<OnLateUpdateEvent>(&State::OnLateUpdate); });
    }
    StateMachineEvent(const StateMachineEvent&) = delete;
    StateMachineEvent& operator=(const StateMachineEvent&) = delete;

    /// Ends the ticks.
    void Destroy() { ticks.Stop(); }

    T* Context() const { return context; }
    State* CurrentState() const { return currentState.get(); }
    const std::vector<std::shared_ptr<State>>& States() const { return states; }

    void AddState(std::shared_ptr<State> state) { states.emplace_back(std::move(state))->SetLevel(context); }
    void RemoveState(const std::shared_ptr<State>& state) { std::erase(states, std::shared_ptr(state)); }
    /// The first state of exactly that class, or null.
    std::shared_ptr<State> GetState(const std::type_info& type) const {
        const auto found = std::ranges::find_if(states, [&](const auto& each) { return typeid(*each) == type; });
        return found == states.end() ? nullptr : *found;
    }

    /// Each event is raised once, also when a hook switches again. Null leaves no state current.
    void SwitchToState(std::shared_ptr<State> next) {
        if (next == currentState)
            return;
        RaisePendingEvent();
        const unsigned thisSwitch = ++switchCount;
        if (const auto previous = std::exchange(currentState, nullptr))
            RunWithEvent<OnEndEvent>(*previous, &State::OnEnd);
        if (switchCount != thisSwitch)
            return;
        currentState = next;
        if (next)
            RunWithEvent<OnStartEvent>(*next, &State::OnStart);
    }
    void SwitchToState(const std::type_info& type) {
        if (auto next = GetState(type))
            SwitchToState(std::move(next));
    }
    template <class S>
    void SwitchToState() {
        SwitchToState(typeid(S));
    }

private:
    template <class... Classes>
    void AddStates(TypeList<Classes...>) {
        (AddIfState<Classes>(), ...);
    }

    template <class S>
    void AddIfState() {
        if constexpr (std::derived_from<S, State> && !std::is_abstract_v<S>)
            AddState(std::make_shared<S>());
    }

    template <class E>
    void Tick(void (State::*hook)()) {
        if (const auto state = currentState) {
            (*state.*hook)();
            state->EventBusHubInstance().template Get<E>().Invoke();
        }
    }

    /// A switch from inside the hook raises the event before it does anything else.
    template <class E>
    void RunWithEvent(State& state, void (State::*hook)()) {
        pendingEvent = &state.EventBusHubInstance().template Get<E>();
        (state.*hook)();
        RaisePendingEvent();
    }

    void RaisePendingEvent() {
        if (const auto* event = std::exchange(pendingEvent, nullptr))
            event->Invoke();
    }

    T* context;
    std::vector<std::shared_ptr<State>> states;
    std::shared_ptr<State> currentState;
    const EventBus::EventBusAction<>* pendingEvent = nullptr;
    unsigned switchCount = 0;
    TickListener ticks;
};

} // namespace topsix
