#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/EllipseShape.h"

namespace topsix {

/// The stand-in's logo while its advertisement plays: a ring that runs round once over the advertisement's
/// `seconds` of unscaled time, then calls `onFinished` once.
class AudioAdLogo : public Component {
public:
    float seconds = 8;
    Callback<> onFinished;

    float Remaining() const { return std::max(seconds - elapsed, 0.f); }

protected:
    void OnFrame() override;

private:
    Handle<EllipseShape> ring;
    float elapsed = 0;

    REFLECT(AudioAdLogo, Component, FIELDS(seconds, ring))
};

} // namespace topsix
