/*
 * Registers the punishment types, with their library, buttons, camera and preview, in a single
 * call. Some of the headers only forward declare the types behind their fields, such as
 * `ParticleSystem`, `Animator` and `CanvasGroup`, so their full definitions are included here.
 */
#include "match/MatchTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/slot_machine/SlotMachine.h"
#include "match/contestants/Contestant.h"
#include "match/punishments/PunishmentButton.h"
#include "match/punishments/PunishmentButtonSlotItem.h"
#include "match/punishments/PunishmentCamera.h"
#include "match/punishments/PunishmentFrozen.h"
#include "match/punishments/PunishmentLava.h"
#include "match/punishments/PunishmentLibrary.h"
#include "match/punishments/PunishmentPreview.h"
#include "match/punishments/PunishmentTornado.h"
#include "match/punishments/PunishmentWaterfall.h"
#include "match/punishments/PunishmentWreckingBall.h"

namespace topsix {

void AddPunishmentsTypes() {
    using namespace Punishments;
    // The base `Punishment` is listed beside the types derived from it. A new punishment joins
    // this list and needs its header included above.
    AddTypes<PunishmentLibrary, PunishmentElement, PunishmentElementSave, Punishment, PunishmentFrozen, PunishmentLava,
             PunishmentTornado, PunishmentWaterfall, PunishmentWreckingBall, PunishmentButton, PunishmentButtonSlotItem,
             PunishmentCamera, PunishmentPreview>();
}

} // namespace topsix
