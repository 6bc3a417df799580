#pragma once

#include "framework/core/stores/StoreSaveable.h"
#include "meta/collections/sceneries/SceneryLibraryElement.h"

namespace topsix {

/// The studio sets that the player may own. Loading it ties each puzzle to the scenery that it unlocks.
class SceneryLibrary : public StoreSaveable<SceneryLibraryElement> {
public:
    const Ref<SceneryLibraryElement>& DefaultSceneryLibraryElement() const { return defaultSceneryLibraryElement; }

    /// That of the first scenery that is owned and worn, or else of the default one.
    const Ref<SceneryData>& GetEquippedSceneryData() const;
    /// Makes it the one worn; ownership is left as it is, and nothing is saved.
    void SetSceneryEquipped(SceneryLibraryElement& element);

    void OnFieldsSet() override;
    void Check(const Checker& check) const;

private:
    Ref<SceneryLibraryElement> defaultSceneryLibraryElement;

    REFLECT(SceneryLibrary, StoreSaveable, FIELDS(defaultSceneryLibraryElement))
};

} // namespace topsix
