#pragma once

#include "engine/core/Application.h"

#include <string>

namespace topsix {

/// One run of the whole game on a host, the same in the window and in the tools. Make it, change assets at will
/// (`Assets::Override`), call `Start`, then call `Frame` until `HasQuit`.
class GameRun : public Application {
public:
    static constexpr const char* firstScene = "Boot";

    explicit GameRun(platform::Host& host);

    /// Does what comes before any scene, then loads this one. Throws `DataError`.
    void Start(const std::string& scene = firstScene);
};

} // namespace topsix
