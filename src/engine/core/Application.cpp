/*
 * Runs the game's frames and owns its per-run state. The constructor makes the application
 * reachable through `App()`, which `PerRun` relies on. `Frame` sorts the host's events, then
 * raises the phases in order. State is held twice: `slots` finds it by index, `states` owns it in
 * order of creation.
 */
#include "engine/core/Application.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Guarded.h"
#include "engine/scene/World.h"

namespace topsix {
namespace {

Application* current = nullptr;

} // namespace

Application& App() {
    if (!current)
        throw std::logic_error("no application is running");
    return *current;
}

Application::Application(platform::Host& host) : host(host), display(host.GetDisplay()) {
    if (current)
        throw std::logic_error("an application is running already");
    // Must come before the first `PerRun`, which finds this object through `current`.
    current = this;
    // First, so that these outlive all other state and the components hear of a pause before anyone else.
    PerRun<FrameClock>();
    PerRun<World>();
}

Application::~Application() {
    Quit();
    PerRun<World>().DestroyAll();
    for (Callback<>& phase : phases)
        phase.Clear();
    onInput.Clear();
    for (Callback<>* event : {&onPause, &onResume, &onQuit})
        event->Clear();
    while (!states.empty()) {
        // The entry leaves the list before its state is destroyed, so a destructor may still
        // create other state, which a later turn of the loop takes down.
        auto [slot, state] = std::move(states.back());
        states.pop_back();
        state.reset();
        slots[slot] = nullptr;
    }
    // Last, because destructors above may still call `App()`.
    current = nullptr;
}

void Application::Frame(float seconds) {
    display = host.GetDisplay();
    std::vector<platform::Event> input;
    bool quitWanted = false;
    for (platform::Event& event : host.TakeEvents()) {
        const auto* life = std::get_if<platform::LifeEvent>(&event);
        if (!life)
            input.push_back(std::move(event));
        else if (*life == platform::LifeEvent::Quit)
            quitWanted = true;
        else
            SetPaused(*life == platform::LifeEvent::Pause);
    }
    // Held back until the whole batch is read, so a pause in the same batch is raised first.
    if (quitWanted)
        Quit();
    // Events are taken even while paused, since the resume comes among them. Other input is
    // dropped here.
    if (paused || quit)
        return;

    FrameClock& clock = PerRun<FrameClock>();
    clock.BeginFrame(seconds);
    Run(FramePhase::SceneLoads, FramePhase::SceneLoads);
    for (const platform::Event& event : input)
        Guarded([&] { onInput.Invoke(event); });
    Run(FramePhase::Input, FramePhase::FirstFrameHooks);
    // Runs as often as steps are due, which may be not at all.
    while (clock.NextPhysicsStep())
        Run(FramePhase::PhysicsHooks, FramePhase::Physics);
    Run(FramePhase::FrameHooks, FramePhase::Destruction);
}

void Application::Quit() {
    // The flag is set before the listeners run, so a `Quit` from one of them does nothing.
    if (!std::exchange(quit, true))
        Guarded([&] { onQuit.Invoke(); });
}

void Application::SetPaused(bool pause) {
    if (std::exchange(paused, pause) != pause)
        Guarded([&] { (pause ? onPause : onResume).Invoke(); });
}

void Application::Run(FramePhase first, FramePhase last) {
    for (auto phase = static_cast<std::size_t>(first); phase <= static_cast<std::size_t>(last); ++phase)
        Guarded([&] { phases[phase].Invoke(); });
}

std::size_t Application::NewSlot() {
    // Never reset, so a type keeps its slot from one application to the next, as the static in
    // `PerRun` expects.
    static std::size_t count = 0;
    return count++;
}

void* Application::CreateState(std::size_t slot, std::shared_ptr<void> (*create)()) {
    // Creation comes first because a constructor may ask for other state. That state then enters
    // `states` earlier and is destroyed later, so it is still there for this one's destructor.
    std::shared_ptr<void> state = create();
    if (slots.size() <= slot)
        slots.resize(slot + 1);
    slots[slot] = state.get();
    states.emplace_back(slot, std::move(state));
    return slots[slot];
}

} // namespace topsix
