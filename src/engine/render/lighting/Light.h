#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace topsix {

/// Parallel light along its object's z axis. An object is lit by the two brightest lights that take in its layer.
class Light : public Component {
public:
    /// It adds to the ambient light, so the default is a warm, dim sun.
    Color color{0.40f, 0.39f, 0.28f};
    float intensity = 1;
    LayerMask cullingMask = LayerMask::All();

    void Check(const Checker& check) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(Light, Component, FIELDS(color, intensity, cullingMask))
};

} // namespace topsix
