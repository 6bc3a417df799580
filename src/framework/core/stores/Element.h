#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "framework/core/utils/Guid.h"

namespace topsix::Datastores {

/// One entry of a `Store`.
class Element : public Asset {
public:
    /// What saves know it by: any text that is unique in the store and never changes. An asset must give it.
    std::string guid = NewGuid();
    std::string name = "Unnamed";

    virtual void Initialize();
    bool IsInitialized() const { return isInitialized; }
    /// Calls back once the saved state has been applied; at once if it has.
    void WhenInitialized(const Callback<>& onInitialize);

    void Check(const Checker& check) const;

private:
    bool isInitialized = false;
    Callback<> whenInitialized;

    REFLECT(Element, Asset, FIELDS(guid, name))
};

} // namespace topsix::Datastores
