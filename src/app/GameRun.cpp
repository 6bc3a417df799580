/*
 * Lists the types when a run is made, and finishes the work before any scene ahead of loading the
 * scene itself.
 */
#include "app/GameRun.h"

#include "app/Singletons.h"
#include "app/Types.h"
#include "engine/scene/Scene.h"

namespace topsix {

GameRun::GameRun(platform::Host& host) : Application(host) {
    AddAllTypes();
}

void GameRun::Start(const std::string& scene) {
    OnBeforeSceneLoad();
    Scenes::LoadNow(scene, Scenes::Mode::Replace);
}

} // namespace topsix
