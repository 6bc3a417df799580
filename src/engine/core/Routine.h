#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <memory>

namespace topsix {

/// A step that the scheduler runs once a frame. Dropping the handle does not stop it.
class Routine {
public:
    /// Runs `step` now, and from the next frame on for as long as it returns true. It also ends with its owner or
    /// when it throws, which is logged. Without an owner, `step` must hold all it needs by value.
    static Routine Start(const Tracked* owner, std::function<bool()> step);

    bool IsRunning() const;
    /// May be called from the step itself.
    void Stop();

    struct State;

private:
    std::weak_ptr<State> state;
};

} // namespace topsix
