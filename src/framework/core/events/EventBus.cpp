/*
 * Stores one object for each event class under its runtime type, and adds up their listeners on
 * request.
 */
#include "framework/core/events/EventBus.h"

#include "engine/assets/Type.h"
#include "platform/Log.h"

namespace topsix::EventBus {

BaseEventBusAction& EventBusHub::Bind(std::unique_ptr<BaseEventBusAction> action) {
    const BaseEventBusAction& event = *action;
    // Taken through a reference to the base, typeid yields the derived class, the same key that
    // `Get` looks up.
    const std::type_info& type = typeid(event);
    const auto [entry, added] = eventBusActions.try_emplace(type, std::move(action));
    if (!added)
        Log::Error("EventBusAction already registered for type {}", Types::NameOf(type));
    return *entry->second;
}

int EventBusHub::ListenerCount() const {
    int count = 0;
    for (const auto& [type, action] : eventBusActions)
        count += action->ListenerCount();
    return count;
}

} // namespace topsix::EventBus
