/*
 * Hands the reflected debug components to `AddTypes`, together with the line type that the console
 * clones for each text it shows.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/Describe.h"
#include "framework/debug/FrameRateMonitor.h"
#include "framework/debug/FrameTimeGraph.h"
#include "framework/debug/LogMonitor.h"
#include "framework/debug/MiniConsole.h"
#include "framework/debug/VorlaGraph.h"

namespace topsix {

void AddDebugTypes() {
    AddTypes<VorlaGraph, FrameRateMonitor, FrameTimeGraph, LogMonitor>();
    AddTypes<MiniConsole, MiniConsoles::Line>();
}

} // namespace topsix
