/*
 * Enters this folder's components in the list of types with one call. A component class added to
 * the folder must join the template arguments to be listed too.
 */
#include "match/MatchTypes.h"

#include "engine/assets/Describe.h"
#include "match/cameras/CameraClone.h"
#include "match/cameras/CameraMatch.h"
#include "match/cameras/GameAreaBand.h"
#include "match/cameras/GameAreaLayout.h"
#include "match/cameras/MatchCameraArea.h"
#include "match/cameras/ObjectModifyDuringMatch.h"

namespace topsix {

void AddMatchCamerasTypes() {
    AddTypes<Matches::CameraMatch, Uis::MatchCameraArea, Uis::MatchCameraAreas::GameAreaBand,
             Uis::MatchCameraAreas::GameAreaLayout, Utils::ObjectModifyDuringMatch, Utils::CameraClone>();
}

} // namespace topsix
