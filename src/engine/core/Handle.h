#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace topsix {

class Tracked;

/// Tells whether a `Tracked` thing still lives. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const Tracked* tracked);
    Lifetime(const Lifetime& other) : state(other.state) {
        if (state)
            ++state->watchers;
    }
    Lifetime(Lifetime&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifetime() {
        if (state)
            Release(state);
    }

    bool IsAlive() const { return state && state->alive; }
    /// False for the lifetime of nothing.
    bool HasEnded() const { return state && !state->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    struct State {
        int watchers = 1;
        bool alive = true;
    };
    static void Release(State* state);

    State* state = nullptr;
};

/// The base of whatever is held through a `Handle` or owns listeners, tweens and routines, which end with it.
/// A copy is a new thing with a lifetime of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

protected:
    /// Ends the lifetime ahead of the destructor.
    void Expire() { lifetime.state->alive = false; }

private:
    friend class Lifetime;
    Lifetime lifetime;
};

inline Lifetime::Lifetime(const Tracked* tracked) : Lifetime(tracked ? tracked->lifetime : Lifetime()) {}

class EmptyHandleError : public std::logic_error {
public:
    using logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType, bool destroyed);

/// A pointer that reads as empty once its target is gone. Following an empty one throws `EmptyHandleError`.
/// `T` may be incomplete where a handle is only stored, copied or read.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), lifetime(target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!lifetime.IsAlive())
            ThrowEmptyHandle(typeid(T*), target != nullptr);
        return target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

} // namespace topsix
