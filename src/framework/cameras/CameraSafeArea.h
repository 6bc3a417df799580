#pragma once

#include "engine/scene/Component.h"
#include "framework/core/utils/Range.h"

namespace topsix {

class Composer;
class VirtualCamera;

/// Fits the virtual camera of its object to the screen's safe area: its field of view to the share of the height that
/// is safe, and its composer's `screenY` to where the middle of that lies.
class CameraSafeArea : public Component {
public:
    Range safeAreaRatioRange{0, 1};
    Range fieldOfViewRange{0, 1};
    Range safeAreaYCenterRange{0, 1};
    Range screenYRange{0, 1};

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Handle<VirtualCamera> rigVirtualCamera;
    Handle<Composer> rigComposer;

    REFLECT(CameraSafeArea, Component, FIELDS(safeAreaRatioRange, fieldOfViewRange, safeAreaYCenterRange, screenYRange))
};

} // namespace topsix
