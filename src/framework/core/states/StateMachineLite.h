#pragma once

#include "engine/assets/Object.h"
#include "framework/core/events/TickListener.h"

#include <boost/describe/enumerators.hpp>

#include <map>
#include <string_view>

namespace topsix {

struct Method;

/// The part of `StateMachineLite` that does not depend on the states.
class StateMachineLiteBase : public Tracked {
public:
    StateMachineLiteBase(const StateMachineLiteBase&) = delete;
    StateMachineLiteBase& operator=(const StateMachineLiteBase&) = delete;

    /// Scaled seconds.
    float ElapsedTimeInState() const { return elapsedTimeInState; }
    /// Ends the ticks, without running a handler. They also end with the machine and with its owner.
    void Destroy() { ticks.Stop(); }

protected:
    explicit StateMachineLiteBase(Object* owner) : objectTarget(owner) {}

    void ConfigureAndCacheState(int value, std::string_view name);
    void Begin(int initialState);
    void SwitchTo(int next);

    int state = 0;
    int previousState = 0;

private:
    struct StateMethodCache {
        const Method *startState, *updateState, *fixedUpdateState, *lateUpdateState, *endState;
    };

    const Method* GetDelegateForMethod(std::string_view stateName, std::string_view suffix) const;
    void Enter();
    /// False when the handler has destroyed the machine.
    bool Run(const Method* handler);
    void Update();

    Handle<Object> objectTarget;
    std::map<int, StateMethodCache> stateCache;
    StateMethodCache stateMethods{};
    float elapsedTimeInState = 0;
    unsigned switchCount = 0;
    TickListener ticks;
};

/// A state machine whose handlers are its owner's methods `<State>_Start`, `_Update`, `_FixedUpdate`, `_LateUpdate` and
/// `_End`. `T` has `REFLECT_ENUM`; the owner's class is in the list of types and names the handlers in its `METHODS`.
///
///     std::optional<StateMachineLite<States>> stateMachine;
///     stateMachine.emplace(this, States::NotStarted);
///     stateMachine->SetState(States::Intro);
template <class T>
class StateMachineLite : public StateMachineLiteBase {
public:
    /// Runs the initial state's `_Start`. Throws when a handler takes an argument.
    StateMachineLite(Object* owner, T initialState) : StateMachineLiteBase(owner) {
        ConfigureAll(boost::describe::describe_enumerators<T>());
        Begin(static_cast<int>(initialState));
    }

    T State() const { return static_cast<T>(state); }
    T PreviousState() const { return static_cast<T>(previousState); }
    /// Runs the old state's `_End`, in which `State` is already the new one, and then the new one's `_Start`. Does
    /// nothing for the current state. Any handler may switch; a state passed over from an `_End` is never entered.
    void SetState(T next) { SwitchTo(static_cast<int>(next)); }

private:
    template <template <class...> class List, class... States>
    void ConfigureAll(List<States...>) {
        (ConfigureAndCacheState(static_cast<int>(States::value), States::name), ...);
    }
};

} // namespace topsix
