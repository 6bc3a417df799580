#pragma once

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace topsix {

template <class T>
class StateMachineComponent;

/// One state of the machine `T`, as a component beside it.
template <class T>
class State : public Component {
public:
    Handle<T> Context() const { return context; }
    /// Whether it is the current state.
    bool Activate() const { return activate; }

    void EnableState() { context->SwitchToState(this); }
    void DisableState() { context->SwitchToState(nullptr); }

protected:
    friend class StateMachineComponent<T>;

    // An override of these three calls them.
    virtual void InitializeState(T* stateMachine) { context = stateMachine; }
    virtual void StartState() { activate = true; }
    virtual void EndState() { activate = false; }

    virtual void UpdateState() {}
    virtual void FixedUpdateState() {}
    virtual void LateUpdateState() {}

private:
    Handle<T> context;
    bool activate = false;
};

/// A state machine whose states are the `State<T>` components of its own object. `T` is the derived class.
template <class T>
class StateMachineComponent : public Component {
public:
    const std::vector<Handle<State<T>>>& States() const { return states; }
    State<T>* CurrentState() const { return state; }

    void AddState(State<T>* added) {
        states.emplace_back(added);
        added->InitializeState(static_cast<T*>(this));
    }
    void RemoveState(State<T>* removed) { std::erase(states, removed); }

    /// The first state of exactly that class, or null.
    State<T>* GetState(const std::type_info& type) const {
        const auto found = std::ranges::find_if(states, [&](State<T>* each) { return each && typeid(*each) == type; });
        return found == states.end() ? nullptr : found->Get();
    }

    /// Null leaves no state current.
    void SwitchToState(State<T>* next) {
        if (next == state)
            return;
        if (state)
            state->EndState();
        state = next;
        if (next)
            next->StartState();
    }
    void SwitchToState(const std::type_info& type) {
        if (State<T>* next = GetState(type))
            SwitchToState(next);
    }

protected:
    void OnCreate() override {
        for (State<T>* found : GetObject()->template GetComponentsInChildren<State<T>>())
            if (found->GetObject() == GetObject())
                AddState(found);
    }
    void OnFrame() override { Tick(&State<T>::UpdateState); }
    void OnPhysicsStep() override { Tick(&State<T>::FixedUpdateState); }
    void OnAfterFrame() override { Tick(&State<T>::LateUpdateState); }

private:
    void Tick(void (State<T>::*hook)()) {
        if (state)
            (state.Get()->*hook)();
    }

    std::vector<Handle<State<T>>> states;
    Handle<State<T>> state;
};

} // namespace topsix
