/*
 * Hands the three contestant components to `AddTypes` in one call. The includes also bring in
 * headers for types that the components' own headers only forward-declare, such as `Animator` and
 * `RigidBody`.
 */
#include "match/MatchTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/scene/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantIkHelper.h"
#include "match/contestants/ContestantLocomotion.h"
#include "meta/collections/skins/Skin.h"

namespace topsix {

void AddContestantsTypes() {
    AddTypes<Contestants::Contestant, Contestants::ContestantIkHelper, Contestants::ContestantLocomotion>();
}

} // namespace topsix
