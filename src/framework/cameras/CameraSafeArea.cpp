/*
 * Maps the device's safe area to the lens and the composer once a frame, through the components
 * found on the first frame.
 */
#include "framework/cameras/CameraSafeArea.h"

#include "engine/cameras/Composer.h"
#include "engine/cameras/VirtualCamera.h"
#include "framework/core/device/Device.h"

namespace topsix {

void CameraSafeArea::OnFirstFrame() {
    rigVirtualCamera = GetComponent<VirtualCamera>();
    rigComposer = GetComponent<Composer>();
}

void CameraSafeArea::OnFrame() {
    const Handle<Device> device = Device::Instance();
    // Read anew in each frame, so that a change of the safe area is followed.
    rigVirtualCamera->fieldOfView = fieldOfViewRange.Lerp(safeAreaRatioRange.Percent(device->SafeAreaRatio()));
    rigComposer->screenY = screenYRange.Lerp(safeAreaYCenterRange.Percent(device->SafeAreaCenterY()));
}

} // namespace topsix
