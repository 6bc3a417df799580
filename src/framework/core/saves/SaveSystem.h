#pragma once

#include "engine/assets/Asset.h"

namespace topsix {

/// Keeps one record between runs. No operation throws: a failure is logged and leaves the record as it was.
class SaveSystem {
public:
    static std::unique_ptr<SaveSystem> Create(Asset& data);
    virtual ~SaveSystem() = default;

    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void Unload() = 0;
    virtual void Delete() = 0;
};

} // namespace topsix
