#pragma once

#include "app/Singletons.h"
#include "platform/Files.h"
#include "services/vendors/local/JsonLinesLog.h"
#include "support/EngineTest.h"

#include <sstream>
#include <string>
#include <vector>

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

    /// The lines that a log of the stand-ins of the outside SDKs has written so far.
    std::vector<std::string> Lines(JsonLinesLog& log) {
        log.Flush();
        std::vector<std::string> lines;
        std::istringstream text(host.DataFiles().Read(log.Name()).value_or(""));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    /// Runs the frame in which the game hears of it.
    void Send(platform::LifeEvent event) {
        host.events.push_back(event);
        Frames();
    }
};

} // namespace topsix
