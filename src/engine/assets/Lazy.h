#pragma once

#include "engine/assets/Assets.h"

namespace topsix {

/// A field that names a large asset, which is loaded when it is first wanted.
template <class T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(Node source) : source(std::move(source)) {}

    explicit operator bool() const { return !source.IsNull(); }

    /// Null when the field is not set.
    const Ref<T>& Get() const {
        if (!asset && *this)
            asset = std::static_pointer_cast<T>(Assets::Load(source, Assets::Loader::Of<T>()));
        return asset;
    }

private:
    Node source;
    mutable Ref<T> asset;
};

} // namespace topsix
