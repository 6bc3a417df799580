/*
 * Registers the two point generators that can be instantiated, and the walking-ground marker, with
 * the engine's reflected types.
 */
#include "match/MatchTypes.h"

#include "engine/assets/Describe.h"
#include "match/placement/NavMeshHelper.h"
#include "match/placement/PointGeneratorCircle.h"
#include "match/placement/PointGeneratorRectangleArea.h"

namespace topsix {

void AddPlacementTypes() {
    AddTypes<PointGeneratorCircle, PointGeneratorRectangleArea, NavMeshHelper>();
}

} // namespace topsix
