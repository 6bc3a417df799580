/*
 * Registers the component types of the stage. Scenery.h merely declares ManagedCamera,
 * ParticleSystem and RenderSetting, which its handles point to, so their headers are included
 * here, where Scenery is registered.
 */
#include "match/MatchTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/text/Label.h"
#include "framework/cameras/ManagedCamera.h"
#include "framework/rendering/RenderSetting.h"
#include "match/placement/PointGeneratorRectangleArea.h"
#include "match/stage/Area.h"
#include "match/stage/AudienceAnimationBehavior.h"
#include "match/stage/AudienceCharacter.h"
#include "match/stage/AudienceManager.h"
#include "match/stage/Buzzer.h"
#include "match/stage/Ground.h"
#include "match/stage/SceneryDisplayObject.h"

namespace topsix {

void AddStageTypes() {
    // A new component of the stage belongs in this list, with its header included above.
    AddTypes<Scenery, SceneryDisplayObject, Audiences::AudienceManager, Audiences::AudienceCharacter,
             Audiences::AudienceAnimationBehavior, Props::Buzzer, Props::Area, Props::Ground>();
}

} // namespace topsix
