#pragma once

#include "engine/assets/Object.h"

#include <memory>
#include <string>

namespace topsix {

/// Shared ownership of a data asset. In an asset file such a field takes a path, or the fields in place.
template <class T>
using Ref = std::shared_ptr<T>;

/// Data that lives apart from any scene: settings, a library, a mesh. A file is loaded once a run and then shared.
class Asset : public Object {
public:
    /// The file's name without folder and extension; empty for an asset written in place or made by code.
    const std::string& AssetName() const { return assetName; }
    void SetAssetName(std::string name) { assetName = std::move(name); }

    /// Reads the file at a path written without extension. An asset that is not YAML hides this with a function of
    /// its own that returns a `Ref` to it.
    static constexpr std::nullptr_t LoadFile = nullptr;

    /// Runs once the fields have been loaded or copied.
    virtual void OnFieldsSet() {}

private:
    std::string assetName;

    REFLECT(Asset, Object)
};

} // namespace topsix
