#pragma once

#include "engine/core/Application.h"
#include "platform/desktop/DesktopHost.h"

namespace topsix {

/// Runs and shows frames in real time until the game quits.
void RunInWindow(Application& game, platform::DesktopHost& host);

} // namespace topsix
