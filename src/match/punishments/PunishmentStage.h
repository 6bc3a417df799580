#pragma once

#include <functional>

namespace topsix::Punishments {

/// What the punishments ask of the studio that they play in. The loaded set fills it; on a bare floor it stays empty,
/// and a punishment then brings what it needs itself.
struct PunishmentStage {
    /// Open or close the floor's hatch over so many seconds. Empty where the floor has none.
    std::function<void(float)> openHatch;
    std::function<void(float)> closeHatch;
    /// Shows or hides the light on the opponent's buzzer.
    std::function<void(bool)> showOpponentProjector;

    static PunishmentStage& Get();
};

} // namespace topsix::Punishments
