#pragma once

#include "engine/render/lighting/Light.h"
#include "framework/core/extensions/Objects.h"
#include "framework/core/singletons/Singleton.h"

namespace topsix {

/// Names the main light, which presets set up.
class ManagedLight : public Singleton<ManagedLight> {
public:
    /// Unless it is authored, the light of its own object, which gets one at creation if it has none.
    Handle<Light> light;

private:
    void OnCreate() override {
        Singleton::OnCreate();
        if (!light)
            light = GetOrAddComponent<Light>(*GetObject());
    }

    REFLECT(ManagedLight, Singleton, FIELDS(light))
};

} // namespace topsix
