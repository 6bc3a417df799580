#include "match/game/SplashScreen.h"

#include "engine/assets/Checker.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace topsix {

void SplashScreen::Check(const Checker& check) const {
    check.NotNegative(delay);
}

void SplashScreen::OnFirstFrame() {
    // The first scene goes with the load, and the wait with it; the game's scene is kept for the whole run.
    Tween::DelayedCall(this, delay, [] { Scenes::Load(gameScene, Scenes::Mode::Replace); }).SetUnscaled();
}

} // namespace topsix
