#include "app/WindowLoop.h"

#include "platform/desktop/FramePacer.h"

namespace topsix {

void RunInWindow(Application& game, platform::DesktopHost& host) {
    game.On(FramePhase::Drawing).Add({&game, [&host] { host.Present(); }});
    for (platform::FramePacer pacer; !game.HasQuit();)
        game.Frame(pacer.WaitForFrame());
}

} // namespace topsix
