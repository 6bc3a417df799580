/*
 * Each frame, reads the punishment screen's two measures and adjusts the lens and framing; a
 * measure that is not set leaves its value as it was.
 */
#include "match/punishments/PunishmentCamera.h"

#include "engine/cameras/Composer.h"
#include "engine/core/Application.h"

namespace topsix::Punishments {

PunishmentCamera::Screen& PunishmentCamera::Screen::Get() {
    return PerRun<Screen>();
}

void PunishmentCamera::OnFirstFrame() {
    ManagedVirtualCamera::OnFirstFrame();
    rigComposer = GetComponent<Composer>();
}

void PunishmentCamera::OnFrame() {
    const Screen& screen = Screen::Get();
    // Clamped, so ratios outside the range hold the nearest end of `fieldOfViewRange`.
    if (const Handle<VirtualCamera> camera = RigVirtualCamera(); camera && screen.safeAreaRatio)
        camera->fieldOfView = fieldOfViewRange.Lerp(Clamp01(safeAreaRatioRange.Percent(screen.safeAreaRatio())));
    // The two heights run in opposite directions: a marker at 0.3 gives a `screenY` of 0.7.
    if (rigComposer && screen.buttonPositionPercent)
        rigComposer->screenY = 1 - screen.buttonPositionPercent();
}

} // namespace topsix::Punishments
