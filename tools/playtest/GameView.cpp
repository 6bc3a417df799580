#include "GameView.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/saves/RecordJson.h"
#include "framework/ui/screens/VorlaUi.h"
#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"

#include <algorithm>

namespace topsix::playtest {
namespace {

/// Below the UI root only a `Ui` is a screen; elsewhere any overlay canvas counts.
bool IsScreen(const Canvas& canvas) {
    if (const UiBase* ui = canvas.GetComponent<UiBase>())
        return ui->IsDisplayed();
    return canvas.IsOverlay() && !canvas.GetObject()->GetComponentInParents<VorlaUi>();
}

} // namespace

std::vector<SceneObject*> ShownScreens() {
    std::vector<SceneObject*> screens;
    for (const Canvas* canvas : Canvas::InDrawingOrder())
        if (IsScreen(*canvas))
            screens.push_back(canvas->GetObject());
    return screens;
}

bool IsInTransition(const SceneObject& screen) {
    const UiBase* ui = screen.GetComponent<UiBase>();
    return ui && ui->State() != UiBase::States::Shown;
}

bool IsInputFree() {
    // Asking for the instance would make one in a scene that has none.
    return !App().IsPaused() && std::ranges::none_of(Scenes::FindAll<VorlaUi>(), &VorlaUi::IsBlocked);
}

std::string PlayerRecord() {
    const Handle<Game> game = Game::Existing();
    if (!game || !game->playerSave)
        return "null";
    return WriteRecord(game->playerSave->GetType(), game->playerSave.get());
}

} // namespace topsix::playtest
