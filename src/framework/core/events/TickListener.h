#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <memory>

namespace topsix {

/// Listens to the three ticks of `UpdateEvent`. Stopping or destroying it takes effect at once, even within a tick.
class TickListener {
public:
    void Start(std::function<void()> update, std::function<void()> fixedUpdate, std::function<void()> lateUpdate);
    void Stop() { owner.reset(); }

private:
    std::unique_ptr<Tracked> owner;
};

} // namespace topsix
