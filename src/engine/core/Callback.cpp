/*
 * Holds listeners in lists that are replaced, not edited: each change copies the living listeners,
 * alters the copy and stores it. A call in progress thus goes on with the list it began with.
 * Listeners whose owner has ended are skipped in calls and counts, and drop out at the next
 * change.
 */
#include "engine/core/Callback.h"

#include "engine/assets/Type.h"

#include <algorithm>

namespace topsix {

int CallbackList::Count() const {
    if (!listeners)
        return 0;
    return std::ranges::count_if(*listeners, [](const auto& listener) { return !listener->owner.HasEnded(); });
}

void CallbackList::RemoveAllOf(const Tracked* owner) {
    Listeners changed = Living();
    std::erase_if(changed, [lifetime = Lifetime(owner)](const auto& listener) { return listener->owner == lifetime; });
    Store(std::move(changed));
}

void CallbackList::Bind(Binding binding) {
    // The plain target pointer suffices, since `Call` checks the owner's lifetime first. The
    // captured binding keeps the constant alive.
    const auto call = [binding](void* const* arguments) {
        binding.method->call(static_cast<Object&>(*binding.target),
                             binding.constant ? binding.constant.get() : arguments[0]);
    };
    Append({Lifetime(binding.target), {}, call, binding});
}

std::vector<CallbackList::Binding> CallbackList::Bindings() const {
    std::vector<Binding> bindings;
    // Listeners added from code have no method in their binding and are left out.
    for (const auto& listener : Living())
        if (listener->binding.method)
            bindings.push_back(listener->binding);
    return bindings;
}

void CallbackList::Append(Listener listener) {
    Listeners changed = Living();
    changed.push_back(std::make_shared<const Listener>(std::move(listener)));
    Store(std::move(changed));
}

void CallbackList::Append(const CallbackList& other) {
    Listeners changed = Living();
    // `Living` returns a copy, so a list can be appended to itself. Duplicates stay and are called
    // twice.
    std::ranges::move(other.Living(), std::back_inserter(changed));
    Store(std::move(changed));
}

void CallbackList::Erase(const CallbackList& other) {
    Listeners changed = Living();
    for (const auto& unwanted : other.Living()) {
        // Searches from the end: A, B, A without A leaves A, B. Functions have no method id, so
        // they match only as the very same listener object.
        const auto last = std::find_if(changed.rbegin(), changed.rend(), [&](const auto& listener) {
            return listener == unwanted ||
                   (listener->methodId != MethodId{} && listener->methodId == unwanted->methodId &&
                    listener->owner == unwanted->owner);
        });
        if (last != changed.rend())
            changed.erase(std::next(last).base());
    }
    Store(std::move(changed));
}

void CallbackList::Call(void* const* arguments) const {
    // The copied pointer keeps the list alive if a listener clears or destroys the callback.
    if (const auto snapshot = listeners)
        for (const auto& listener : *snapshot)
            if (!listener->owner.HasEnded())
                listener->call(arguments);
}

CallbackList::Listeners CallbackList::Living() const {
    Listeners living = listeners ? *listeners : Listeners();
    std::erase_if(living, [](const auto& listener) { return listener->owner.HasEnded(); });
    return living;
}

void CallbackList::Store(Listeners changed) {
    listeners = changed.empty() ? nullptr : std::make_shared<const Listeners>(std::move(changed));
}

} // namespace topsix
