#pragma once

#include "engine/core/Callback.h"
#include "platform/Host.h"

#include <array>
#include <memory>
#include <vector>

namespace topsix {

/// The steps of a frame, in order. `PhysicsHooks` and `Physics` run in turn for every physics step that is due.
enum class FramePhase {
    SceneLoads,
    Input,
    FirstFrameHooks,
    PhysicsHooks,
    Physics,
    FrameHooks,
    Routines,
    Tweens,
    Navigation,
    Animators,
    Particles,
    AfterFrameHooks,
    Cameras,
    Layout,
    Drawing,
    Destruction,
};

/// One run of the game: the frame loop, and the owner of everything that would otherwise be a global.
/// At most one exists at a time, and all of it belongs to the main thread.
class Application : public Tracked {
public:
    explicit Application(platform::Host& host);
    /// Quits if that has not happened yet, destroys every scene object, then the per-run state, newest first.
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    platform::Host& Host() const { return host; }
    /// As of the start of this frame.
    const platform::Display& Display() const { return display; }

    /// Takes the host's events, then runs a frame that lasted so long, unless the game is paused or has quit.
    void Frame(float seconds);
    void Quit();

    bool IsPaused() const { return paused; }
    bool HasQuit() const { return quit; }

    /// The engine's systems listen here. Game code uses the hooks of `Component`.
    Callback<>& On(FramePhase phase) { return phases[static_cast<std::size_t>(phase)]; }

    /// Fingers, keys and text, in the order in which they came, at the start of the `Input` phase.
    Callback<const platform::Event&> onInput;
    /// Each is raised after the components' hook for the same moment.
    Callback<> onPause, onResume, onQuit;

private:
    template <class T>
    friend T& PerRun();
    static std::size_t NewSlot();
    void* State(std::size_t slot, std::shared_ptr<void> (*create)()) {
        return slot < slots.size() && slots[slot] ? slots[slot] : CreateState(slot, create);
    }
    void* CreateState(std::size_t slot, std::shared_ptr<void> (*create)());
    void Run(FramePhase first, FramePhase last);
    void SetPaused(bool pause);

    platform::Host& host;
    platform::Display display;
    std::array<Callback<>, static_cast<std::size_t>(FramePhase::Destruction) + 1> phases;
    std::vector<void*> slots;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> states;
    bool paused = false;
    bool quit = false;
};

/// The running application. Throws when there is none.
Application& App();

/// The run's one `T`, default-constructed on first use. This stands wherever a static variable would.
/// A `T` that needs another in its destructor asks for it in its constructor.
template <class T>
T& PerRun() {
    static const std::size_t slot = Application::NewSlot();
    return *static_cast<T*>(App().State(slot, [] { return std::shared_ptr<void>(new T()); }));
}

} // namespace topsix
