/*
 * Passes the framework's camera types to `AddTypes` in one function, with the base `ManagedCamera`
 * in the same list as the subclasses that give typed access to their virtual cameras.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/Describe.h"
#include "framework/cameras/Billboard.h"
#include "framework/cameras/CameraSafeArea.h"
#include "framework/cameras/ManagedCameraKinds.h"
#include "framework/cameras/ManagedVirtualCamera.h"
#include "framework/cameras/VorlaCamera.h"

namespace topsix {

void AddManagedCameraTypes() {
    AddTypes<VorlaCamera, VorlaCameras::Transition, Shake, Billboard, CameraSafeArea>();
    AddTypes<ManagedCamera, ManagedVirtualCamera, ManagedBlendListCamera, ManagedClearShot, ManagedFreeLook,
             ManagedMixingCamera, ManagedStateDrivenCamera>();
}

} // namespace topsix
