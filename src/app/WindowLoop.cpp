/*
 * Hooks drawing into the game's frame, then runs frames at the pace the host asks for.
 */
#include "app/WindowLoop.h"

#include "engine/render/Renderer.h"
#include "platform/desktop/FramePacer.h"

namespace topsix {

void RunInWindow(Application& game, platform::DesktopHost& host) {
    Renderer renderer;
    const auto draw = [&] {
        const platform::Viewport& viewport = host.GetViewport();
        renderer.DrawToWindow({viewport.x, viewport.y}, {viewport.width, viewport.height});
        host.Present();
    };
    // Owner of the callback below, which refers to locals of this function. Declared after them,
    // it is destroyed before them.
    const Tracked loop;
    game.On(FramePhase::Drawing).Add({&loop, draw});
    // The target rate is asked for anew at each frame, so a change counts from the next wait.
    for (platform::FramePacer pacer; !game.HasQuit();)
        game.Frame(pacer.WaitForFrame(host.TargetFrameRate()));
}

} // namespace topsix
