/*
 * Hangs three callbacks on one owner object, so that dropping the owner silences them together.
 */
#include "framework/core/events/TickListener.h"

#include "framework/core/events/UpdateEvent.h"

namespace topsix {

void TickListener::Start(std::function<void()> update, std::function<void()> fixedUpdate,
                         std::function<void()> lateUpdate) {
    // A second Start replaces the owner, which ends the callbacks of the first.
    owner = std::make_unique<Tracked>();
    UpdateEvent::OnUpdate().AddListener({owner.get(), std::move(update)});
    UpdateEvent::OnFixedUpdate().AddListener({owner.get(), std::move(fixedUpdate)});
    UpdateEvent::OnLateUpdate().AddListener({owner.get(), std::move(lateUpdate)});
}

} // namespace topsix
