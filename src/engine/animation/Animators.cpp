/*
 * Runs the registered animators in two passes: Advance moves them on by the frame's time in the
 * Animators phase, and Sample poses them before the scene is drawn. Creating the object hooks up
 * both.
 */
#include "engine/animation/Animators.h"

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/render/scene/RenderScene.h"

namespace topsix {

Animators::Animators() {
    App().On(FramePhase::Animators).Add({this, &Animators::Advance});
    PerRun<RenderScene>().onBeforeDraw.Add({this, &Animators::Sample});
}

Animators& Animators::Get() {
    return PerRun<Animators>();
}

void Animators::Add(Animator& animator) {
    running.push_back(&animator);
}

void Animators::Remove(Animator& animator) {
    std::erase(running, &animator);
}

// Both loops go over a copy, since behaviours and listeners may switch animators on and off.
void Animators::Advance() {
    // One added during the pass waits for the next; one removed is still in the copy, so IsRunning
    // is asked when its turn comes.
    for (Animator* animator : std::vector(running))
        if (animator && animator->IsRunning())
            animator->Advance(Time::Delta());
}

void Animators::Sample() {
    for (Animator* animator : std::vector(running))
        if (animator)
            Guarded([&] { animator->Sample(); });
}

} // namespace topsix
