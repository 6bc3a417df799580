#pragma once

#include "engine/core/Handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace topsix {

struct Method;

/// The part of `Callback` that does not depend on the arguments.
class CallbackList {
public:
    /// A method named in an asset. These alone are carried over when a template is copied.
    struct Binding {
        Tracked* target = nullptr;
        const Method* method = nullptr;
        /// The argument written in the asset; without one the method gets the callback's first argument.
        std::shared_ptr<void> constant;
    };

    /// True while a listener would be called.
    explicit operator bool() const { return Count() > 0; }
    int Count() const;
    void Clear() { listeners.reset(); }
    void RemoveAllOf(const Tracked* owner);

    void Bind(Binding binding);
    std::vector<Binding> Bindings() const;

protected:
    using MethodId = std::array<std::size_t, 2>;
    struct Listener {
        Lifetime owner;
        /// Zero for a listener that is not a method.
        MethodId methodId{};
        /// Takes the addresses of the arguments.
        std::function<void(void* const*)> call;
        Binding binding;
    };

    void Append(Listener listener);
    void Append(const CallbackList& other);
    void Erase(const CallbackList& other);
    void Call(void* const* arguments) const;

private:
    using Listeners = std::vector<std::shared_ptr<const Listener>>;
    Listeners Living() const;
    void Store(Listeners changed);

    /// Never changed in place, so that a call in progress keeps its snapshot.
    std::shared_ptr<const Listeners> listeners;
};

/// One callback or a list of them: an argument, a field that a caller fills, or an event.
///
///     screen->Show({this, [this] { Begin(); }});
///     button->onClick.Add({this, &Menu::Close});
///     button->onClick.Remove({this, &Menu::Close});
///
/// A listener names its owner, and is not called once that is gone. A call runs the listeners that were there when
/// it began, in order; one of them may change or destroy the list. Exceptions reach the caller.
template <class... Args>
class Callback : public CallbackList {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> F>
    requires(!std::is_member_pointer_v<F>) Callback(const Tracked* owner, F function) {
        Append({Lifetime(owner), {}, Wrap(std::move(function), std::index_sequence_for<Args...>{})});
    }

    /// Equal to any other callback of the same target and method.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::invocable<M, T*, Args...> Callback(T* target, M method) {
        MethodId id{};
        static_assert(sizeof method <= sizeof id);
        std::memcpy(id.data(), &method, sizeof method);
        const auto call = [target, method](Args&... args) { (target->*method)(args...); };
        Append({Lifetime(target), id, Wrap(call, std::index_sequence_for<Args...>{})});
    }

    /// A function that captures nothing needs no owner.
    template <std::invocable<Args...> F>
    requires std::is_empty_v<F> Callback(F function) : Callback(static_cast<const Tracked*>(nullptr), function) {}

    /// For a function that holds all it needs by value, handle or shared pointer.
    template <std::invocable<Args...> F>
    static Callback Unowned(F function) {
        return Callback(static_cast<const Tracked*>(nullptr), std::move(function));
    }

    void Add(const Callback& other) { Append(other); }
    /// Takes out the last occurrence of each of the other's listeners.
    void Remove(const Callback& other) { Erase(other); }

    void Invoke(Args... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
        Call(arguments);
    }

    /// Empties the list, then calls what it held: a second call does nothing, and a listener may fill it anew.
    void InvokeOnce(Args... args) { std::exchange(*this, Callback()).Invoke(args...); }

private:
    template <class F, std::size_t... index>
    static auto Wrap(F function, std::index_sequence<index...>) {
        return [function = std::move(function)]([[maybe_unused]] void* const* arguments) mutable {
            function(*static_cast<std::remove_reference_t<Args>*>(arguments[index])...);
        };
    }
};

} // namespace topsix
