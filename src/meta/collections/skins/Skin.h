#pragma once

#include "framework/core/stores/ElementSaveable.h"
#include "meta/collections/skins/SkinTypes.h"

namespace topsix {

class SmartSkinnedMeshData;
class Sprite;

/// A skin's state in its library's record.
struct SkinSave {
    bool isOwned = false;
    bool isEquipped = false;
    int shownCount = 0;

    REFLECT(SkinSave, void, FIELDS(isOwned, isEquipped, shownCount))
};

/// The look of a contestant: a costume, its portrait, and whether the contestant's colour tints it. The player owns
/// some skins and wears one; opponents wear the others.
class Skin : public ElementSaveable<SkinSave> {
public:
    enum class States { None, Owned, Equipped };
    REFLECT_NESTED_ENUM(States, None, Owned, Equipped)

    /// Its place in the lists of the profile that came before saves by guid, and its number in analytics; -1 for none.
    int OldId() const { return oldId; }
    const Ref<SmartSkinnedMeshData>& MeshData() const { return smartSkinnedMeshData; }
    bool IsColored() const { return isColored; }
    const Ref<Sprite>& GetSprite() const { return sprite; }
    SkinTypes SkinType() const { return skinType; }
    SkinDefaultSubtypes SkinDefaultSubtype() const { return skinDefaultSubtype; }
    int SkinDefaultPriority() const { return skinDefaultPriority; }
    bool IsOwned() const { return isOwned; }
    bool IsEquipped() const { return isEquipped; }
    int ShownCount() const { return shownCount; }
    /// Lower comes first in an offer; each showing moves a skin back by 1000.
    int Priority() const;

    /// None of these saves: the caller saves the library.
    void IncrementShownCount();
    void SetShownCount(int value) { shownCount = value; }
    void SetOwnedInternal() { isOwned = true; }
    void SetEquippedInternal(bool value) { isEquipped = value; }

    void Check(const Checker& check) const;

protected:
    void FromElementSave(const SkinSave* save) override;
    SkinSave ToElementSave() const override;

private:
    int oldId = -1;
    /// Applies while the skin has never been saved.
    States defaultState = States::None;
    Ref<SmartSkinnedMeshData> smartSkinnedMeshData;
    bool isColored = false;
    Ref<Sprite> sprite;
    // These matter for a skin that starts unowned; the last two for one of type `Default`.
    SkinTypes skinType = SkinTypes::Default;
    SkinDefaultSubtypes skinDefaultSubtype = SkinDefaultSubtypes::Currency;
    int skinDefaultPriority = 0;

    bool isOwned = false;
    bool isEquipped = false;
    int shownCount = 0;

    REFLECT(Skin, ElementSaveable,
            FIELDS(oldId, defaultState, smartSkinnedMeshData, isColored, sprite, skinType, skinDefaultSubtype,
                   skinDefaultPriority))
};

} // namespace topsix
