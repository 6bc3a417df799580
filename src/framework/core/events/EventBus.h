#pragma once

#include "engine/core/Application.h"
#include "engine/core/Callback.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

/// Lets things that do not know each other exchange events. An event is an empty class, which is also its key:
///
///     struct OnMatchStart : EventBus::EventBusAction<> {};
///     EventBus::Get<OnMatchStart>().AddListener({this, &Banner::Hide});
///
/// A listener need not remove itself: it is not called once its owner is gone.
namespace topsix::EventBus {

class BaseEventBusAction {
public:
    BaseEventBusAction() = default;
    BaseEventBusAction(const BaseEventBusAction&) = delete;
    BaseEventBusAction& operator=(const BaseEventBusAction&) = delete;
    virtual ~BaseEventBusAction() = default;

    /// Those whose owners are still there.
    virtual int ListenerCount() const = 0;
};

template <class... Args>
class EventBusAction : public BaseEventBusAction {
public:
    void AddListener(const Callback<Args...>& listener) { callback.Add(listener); }
    void RemoveListener(const Callback<Args...>& listener) { callback.Remove(listener); }
    void RemoveAllListener() { callback.Clear(); }
    void Invoke(Args... args) const { callback.Invoke(args...); }
    int ListenerCount() const override { return callback.Count(); }

private:
    Callback<Args...> callback;
};

/// Holds one object of each event class.
class EventBusHub {
public:
    template <std::derived_from<BaseEventBusAction> T>
    T& Get() {
        const auto found = eventBusActions.find(typeid(T));
        return found == eventBusActions.end() ? Bind<T>() : static_cast<T&>(*found->second);
    }

    /// Registers the class; doing so twice is logged, and gives the first object.
    template <std::derived_from<BaseEventBusAction> T>
    T& Bind() {
        return static_cast<T&>(Bind(std::make_unique<T>()));
    }

    /// Of every event, so that what is left listening after a flow has ended can be counted.
    int ListenerCount() const;

private:
    BaseEventBusAction& Bind(std::unique_ptr<BaseEventBusAction> action);

    std::unordered_map<std::type_index, std::unique_ptr<BaseEventBusAction>> eventBusActions;
};

/// The run's one event of that class.
template <class T>
T& Get() {
    return PerRun<EventBusHub>().Get<T>();
}

} // namespace topsix::EventBus
