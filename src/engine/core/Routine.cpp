/*
 * Runs a step function once at its start and then once a frame through a scheduler that keeps the
 * states in a list. The list owns them while handles only watch, so a routine dropped from it
 * reads as no longer running.
 */
#include "engine/core/Routine.h"

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace topsix {

struct Routine::State {
    Lifetime owner;
    std::function<bool()> step;
    long long startFrame = 0;
    bool stopped = false;

    bool IsRunning() const { return !stopped && !owner.HasEnded(); }

    void Step() {
        bool goesOn = false;
        if (IsRunning())
            Guarded([&] { goesOn = step(); });
        // A stop made inside the step holds even when the step returns true; a throw leaves goesOn
        // false and so ends the routine.
        stopped = stopped || !goesOn;
    }
};

namespace {

class Scheduler : public Tracked {
public:
    Scheduler() { App().On(FramePhase::Routines).Add({this, &Scheduler::Step}); }

    std::vector<std::shared_ptr<Routine::State>> routines;

private:
    void Step() {
        // Walks a copy, since a step may start routines that grow the list.
        for (const auto& routine : std::vector(routines))
            if (routine->startFrame != Time::FrameCount())
                routine->Step();
        // What a finished step holds is let go only once the list is whole again.
        const auto all = routines;
        std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
    }
};

} // namespace

Routine Routine::Start(const Tracked* owner, std::function<bool()> step) {
    const auto state = std::make_shared<State>(State{Lifetime(owner), std::move(step), Time::FrameCount()});
    state->Step();
    // One that finished in its first step is never listed.
    if (state->IsRunning())
        PerRun<Scheduler>().routines.push_back(state);
    Routine routine;
    routine.state = state;
    return routine;
}

bool Routine::IsRunning() const {
    const auto running = state.lock();
    return running && running->IsRunning();
}

void Routine::Stop() {
    if (const auto running = state.lock())
        running->stopped = true;
}

} // namespace topsix
