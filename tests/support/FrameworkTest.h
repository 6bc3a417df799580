#pragma once

#include "app/Singletons.h"
#include "support/EngineTest.h"

namespace topsix {

/// An `EngineTest` in the state in which the first scene finds the game: the asset singletons are loaded and the
/// auto-created ones exist.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() { OnBeforeSceneLoad(); }

    /// `prepare` runs before the singletons come, to provide or override their assets.
    void Restart(const std::function<void()>& prepare = {}) {
        EngineTest::Restart();
        if (prepare)
            prepare();
        OnBeforeSceneLoad();
    }

    /// Runs the frame in which the game hears of it.
    void Send(platform::LifeEvent event) {
        host.events.push_back(event);
        Frames();
    }
};

} // namespace topsix
