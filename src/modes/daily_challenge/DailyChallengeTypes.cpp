/*
 * Registers the mode's data, level, room parts, cameras and screens with a single AddTypes call.
 * The long include list brings in full definitions of classes that a header such as Door.h only
 * declares forward, among them Animator, NavigationObstacle and RectangleShape, which appear there
 * as handles in reflected fields.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/cameras/GroupComposer.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/SkinnedMeshRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/EllipseShape.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "framework/cameras/ManagedCamera.h"
#include "framework/localization/elements/ElementKinds.h"
#include "framework/localization/elements/ElementString.h"
#include "framework/ui/widgets/LoadingBar.h"
#include "framework/ui/widgets/RawImageCamera.h"
#include "match/cameras/CameraClone.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantData.h"
#include "match/placement/PointGeneratorRectangleArea.h"
#include "meta/collections/skins/Skin.h"
#include "modes/ModesTypes.h"
#include "modes/daily_challenge/Contestant.h"
#include "modes/daily_challenge/DailyChallenge.h"
#include "modes/daily_challenge/DailyChallengeCameras.h"
#include "modes/daily_challenge/DailyChallengeData.h"
#include "modes/daily_challenge/Door.h"
#include "modes/daily_challenge/DoorPunishment.h"
#include "modes/daily_challenge/KeepOnScreen.h"
#include "modes/daily_challenge/Room.h"
#include "modes/daily_challenge/SpotLights.h"
#include "modes/daily_challenge/Treasure.h"
#include "modes/daily_challenge/screens/DailyChallengeButton.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeEntry.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeQuestion.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeResults.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeRoomDisplay.h"

namespace topsix {

// A new type of this mode has to be added to this list, with its header included above.
// DailyChallenges::Contestant carries its namespace because it is declared in that inner one,
// while the other names are found directly in topsix. DoorPunishment is listed beside
// DoorPunishmentFire; the door looks its punishment up under the first name.
void AddDailyChallengeTypes() {
    AddTypes<DailyChallengeData, DailyChallenge, Room, Door, DoorPunishment, DoorPunishmentFire,
             DailyChallenges::Contestant, Treasure, SpotLightEffect, SpotLightOrientation, CameraRoom, CameraDoor,
             KeepOnScreen, MenuDailyChallengeQuestion, DailyChallengeButton, MenuDailyChallengeRoomDisplay,
             MenuDailyChallengeRetry, MenuDailyChallengeWinner, MenuDailyChallengePlayAgain, MenuDailyChallengeLoading,
             PopupDailyChallenge>();
}

} // namespace topsix
