/*
 * Adds the scene's own classes, `SceneObject` and `RectTransform`, to the types.
 */
#include "engine/EngineTypes.h"

#include "engine/assets/Describe.h"
#include "engine/scene/RectTransform.h"

namespace topsix {

void AddSceneTypes() {
    AddTypes<SceneObject, RectTransform>();
}

} // namespace topsix
