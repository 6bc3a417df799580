#pragma once

#include "framework/cameras/ManagedVirtualCamera.h"
#include "framework/core/utils/Range.h"

#include <functional>

namespace topsix {
class Composer;
}

namespace topsix::Punishments {

/// The shot of the punishment button. It widens on narrow screens and keeps the button under the buzzer of the
/// punishment screen, whatever the screen's shape.
class PunishmentCamera : public ManagedVirtualCamera {
public:
    /// What the punishment screen tells of itself; filled by the screen while it exists.
    struct Screen {
        /// Width over height of its safe area.
        std::function<float()> safeAreaRatio;
        /// The height of its buzzer marker over the screen's height.
        std::function<float()> buttonPositionPercent;

        static Screen& Get();
    };

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Handle<Composer> rigComposer;
    Range safeAreaRatioRange{0, 1};
    Range fieldOfViewRange{0, 1};

    REFLECT(PunishmentCamera, ManagedVirtualCamera, FIELDS(safeAreaRatioRange, fieldOfViewRange))
};

} // namespace topsix::Punishments
