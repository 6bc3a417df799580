#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Random.h"

#include <vector>

namespace topsix {

class Animator;

/// The run's animators that are switched on. It advances them in every frame and samples them before one is drawn.
class Animators : public Tracked {
public:
    Animators();
    static Animators& Get();

    /// Animation's own generator, so that a change to a clip or controller leaves the game's draws as they were.
    Random random;

    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    void Advance();
    void Sample();

    std::vector<Handle<Animator>> running;
};

} // namespace topsix
