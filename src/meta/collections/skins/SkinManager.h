#pragma once

#include "framework/core/singletons/Singleton.h"
#include "meta/collections/skins/SkinLibrary.h"

namespace topsix {

/// Owns the skin library in play: who owns which skin, which one the player wears, and the three skins that the next
/// offer shows. Only the start and the migration save: whoever changes a skin otherwise saves `GetSkinLibrary()`
/// after.
class SkinManager : public Singleton<SkinManager> {
public:
    /// Null until `Initialize`.
    const Ref<SkinLibrary>& GetSkinLibrary() const { return skinLibrary; }

    /// Plays with the library that the remote setting `skinReworked` picks, and loads its saved states. The player
    /// owns every `Vip` skin from then on.
    void Initialize();
    /// The same with the setting given: any number, negative too, picks a library.
    void Initialize(int skinReworked);
    /// Switches to the library that `skinReworked` picks now, when that is another one.
    void ReInitializeSkinLibrary();
    void ReInitializeSkinLibrary(int skinReworked);

    void AddOnEquippedSkinChanged(const Callback<const Ref<Skin>&>& callback) { onEquippedSkinChanged.Add(callback); }
    void RemoveOnEquippedSkinChanged(const Callback<const Ref<Skin>&>& callback) {
        onEquippedSkinChanged.Remove(callback);
    }

    /// Also reports the attribution milestone of a character unlocked, which goes out once.
    void SetOwned(const Ref<Skin>& skin);
    /// Makes it the one worn; ownership is left as it is.
    void SetEquipped(const Ref<Skin>& skin);

    /// The first skin that is owned and worn, or else the default.
    Ref<Skin> GetEquipped() const;
    Ref<Skin> GetDefault() const { return skinLibrary->DefaultSkin(); }
    /// The default when no skin has that guid.
    Ref<Skin> GetSkinById(std::string_view skinId) const;
    /// Every skin, without the default unless it is the only one: what opponents wear.
    std::vector<Ref<Skin>> GetSpecials() const;

    /// Up to three unowned `Default` skins, for the slots of the offer; see the .cpp.
    std::vector<Ref<Skin>> GetSkinOfferList() const;
    void SkinOfferListGenerate();
    /// The list last generated; before the first, three skins drawn at random from all.
    const std::vector<Ref<Skin>>& SkinOfferList();

    /// Takes over the skins of the profile that came before, by `oldId`: those owned there are owned, their shown
    /// counts are taken (0 where the list of counts falls short), and the skin of `equippedSkin` alone is worn.
    /// Saves the library.
    void UpgradeFromOldSave(const std::vector<bool>& ownedSkins, const std::vector<int>& shownSkins, int equippedSkin);

private:
    Ref<SkinLibrary> PickedLibrary(int skinReworked) const;

    std::vector<Ref<SkinLibrary>> skinLibraries;

    Ref<SkinLibrary> skinLibrary;
    Callback<const Ref<Skin>&> onEquippedSkinChanged;
    bool skinOfferListGenerated = false;
    std::vector<Ref<Skin>> skinOfferList;

    REFLECT(SkinManager, Singleton, FIELDS(skinLibraries))
};

} // namespace topsix
