/*
 * Puts the camera components on the list of types, which lets assets name them and Object::GetType
 * find them. A component class missing from these calls still compiles, but GetType throws for it
 * unless it is added elsewhere.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/GroupComposer.h"
#include "engine/cameras/OrbitCamera.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/cameras/compound/ClearViewCamera.h"
#include "engine/cameras/compound/MixingCamera.h"
#include "engine/cameras/compound/SequenceCamera.h"
#include "engine/cameras/compound/StateDrivenCamera.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

void AddCamerasTypes() {
    AddTypes<CameraBrain, VirtualCamera, Follower, Composer, GroupComposer, TargetGroup>();
    AddTypes<OrbitCamera, SequenceCamera, ClearViewCamera, MixingCamera, StateDrivenCamera>();
}

} // namespace topsix
