#include "GameView.h"

#include "engine/core/Application.h"
#include "engine/ui/canvas/Canvas.h"

namespace topsix::playtest {

std::vector<SceneObject*> ShownScreens() {
    std::vector<SceneObject*> screens;
    for (const Canvas* canvas : Canvas::InDrawingOrder())
        if (canvas->IsOverlay())
            screens.push_back(canvas->GetObject());
    return screens;
}

bool IsInputFree() {
    return !App().IsPaused();
}

std::string PlayerRecord() {
    return "null";
}

} // namespace topsix::playtest
