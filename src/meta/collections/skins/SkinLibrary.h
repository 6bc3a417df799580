#pragma once

#include "framework/core/stores/StoreSaveable.h"
#include "meta/collections/skins/Skin.h"

namespace topsix {

/// One catalogue of skins. Several exist; the game plays with one of them.
class SkinLibrary : public StoreSaveable<Skin> {
public:
    /// What a contestant wears who has no skin of its own, or one that is gone.
    const Ref<Skin>& DefaultSkin() const { return defaultSkin; }

    void Check(const Checker& check) const;

private:
    Ref<Skin> defaultSkin;

    REFLECT(SkinLibrary, StoreSaveable, FIELDS(defaultSkin))
};

} // namespace topsix
