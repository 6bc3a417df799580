/*
 * Registers the puzzle, scenery and skin types, one call for each collection, with save records
 * beside their elements and libraries. PuzzleElement.h merely declares PuzzleUi, the type of its
 * template, so PuzzleUi.h is included here too.
 */
#include "meta/MetaTypes.h"

#include "engine/assets/Describe.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/graphics/Sprite.h"
#include "framework/rendering/SmartSkinnedMeshData.h"
#include "meta/collections/puzzles/PuzzleManager.h"
#include "meta/collections/puzzles/PuzzleUi.h"
#include "meta/collections/sceneries/SceneryData.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "meta/collections/skins/SkinManager.h"

namespace topsix {

void AddCollectionTypes() {
    AddTypes<PuzzleElement, PuzzleElementSave, PuzzleLibrary, PuzzleManager, PuzzleUi>();
    AddTypes<SceneryData, SceneryLibraryElement, SceneryLibraryElementSave, SceneryLibrary, SceneryManager>();
    AddTypes<Skin, SkinSave, SkinLibrary, SkinManager>();
}

} // namespace topsix
