/*
 * Passes changes of a component's state on to the world, which acts on them.
 */
#include "engine/scene/Component.h"

#include "engine/core/Application.h"
#include "engine/scene/World.h"

namespace topsix {

RectTransform* Component::GetRect() const {
    return object->GetRect();
}

void Component::SetEnabled(bool value) {
    // A component that has ended cannot be enabled again.
    enabled = value && !ended;
    if (object && created)
        PerRun<World>().RefreshActivity(*this);
}

void Component::DestroyComponent() {
    // Repeated calls queue it only once.
    if (!std::exchange(doomed, true))
        PerRun<World>().DestroyLater(*this);
}

bool Component::IsDoomed() const {
    return doomed || object->IsDoomed();
}

} // namespace topsix
