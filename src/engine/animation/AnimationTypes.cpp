/*
 * Lists the animation folder's components and assets; a new one must be named in the call below.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Limb.h"
#include "engine/assets/Describe.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

void AddAnimationTypes() {
    AddTypes<AnimationClip, Animator, AnimatorController, Limb, PoseLibrary>();
}

} // namespace topsix
