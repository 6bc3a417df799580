#include "framework/core/events/EventBus.h"

#include "engine/assets/Type.h"
#include "platform/Log.h"

namespace topsix::EventBus {

BaseEventBusAction& EventBusHub::Bind(std::unique_ptr<BaseEventBusAction> action) {
    const BaseEventBusAction& event = *action;
    const std::type_info& type = typeid(event);
    const auto [entry, added] = eventBusActions.try_emplace(type, std::move(action));
    if (!added)
        Log::Error("EventBusAction already registered for type {}", Types::NameOf(type));
    return *entry->second;
}

} // namespace topsix::EventBus
