#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"

#include <mutex>

namespace topsix {

/// What every module's settings say about its trace logs.
class LMModuleSettings : public Asset {
public:
    bool logs = false;
    std::string logColor = "#7FB4FF";

    REFLECT(LMModuleSettings, Asset, FIELDS(logs, logColor))
};

/// A module's settings, read once from `T::resourcePath` ("Lumaro/LM<Module>Settings"); without such a file, the
/// defaults.
template <class T>
class LMModuleSettingsAbstract : public LMModuleSettings {
public:
    static const T& settings() {
        Slot& slot = PerRun<Slot>();
        const std::lock_guard lock(slot.mutex);
        if (!slot.loaded)
            slot.loaded = Assets::Exists(T::resourcePath) ? Assets::Load<T>(T::resourcePath) : std::make_shared<T>();
        return *slot.loaded;
    }

private:
    struct Slot {
        std::mutex mutex;
        Ref<T> loaded;
    };
};

} // namespace topsix
