/*
 * Picks one skin library by a remote setting and runs ownership, wearing, offers and migration on
 * it. `Initialize` has to come first, because the other operations read `skinLibrary` directly.
 * The worn skin is not stored apart but found from the flags of the skins, with the library's
 * default as the fallback. The offer list is kept between calls and replaced only when it is
 * generated anew.
 */
#include "meta/collections/skins/SkinManager.h"

#include "framework/core/extensions/Lists.h"
#include "meta/screens/home/MenuHome.h"
#include "meta/screens/shop/MenuShop.h"
#include "services/analytics/AdjustEventHelper.h"
#include "services/remote_config/VorlaRemoteConfig.h"

#include <algorithm>
#include <array>

namespace topsix {
namespace {

int RemoteSkinReworked() {
    return VorlaRemoteConfig::Instance()->RemoteConfigs().SkinReworked().Value();
}

} // namespace

Ref<SkinLibrary> SkinManager::PickedLibrary(int skinReworked) const {
    // An empty list would make the modulo below divide by zero.
    if (skinLibraries.empty())
        throw std::logic_error("the skin manager has no `skinLibraries`");
    // Signed on purpose, so that negative settings work: with 3 libraries, 4 picks index 1, and -1
    // gives (-1 + 3) % 3 = 2.
    const int count = static_cast<int>(skinLibraries.size());
    // A negative setting counts back from the end, rather than past the start.
    return skinLibraries[static_cast<std::size_t>((skinReworked % count + count) % count)];
}

void SkinManager::Initialize() {
    Initialize(RemoteSkinReworked());
}

void SkinManager::Initialize(int skinReworked) {
    skinLibrary = PickedLibrary(skinReworked);
    skinLibrary->Initialize();
    // Done after the saved states are loaded, which would otherwise overwrite the ownership given
    // here.
    for (const Ref<Skin>& skin : skinLibrary->elements)
        if (skin->SkinType() == SkinTypes::Vip)
            skin->SetOwnedInternal();
    skinLibrary->Save();
}

void SkinManager::ReInitializeSkinLibrary() {
    ReInitializeSkinLibrary(RemoteSkinReworked());
}

void SkinManager::ReInitializeSkinLibrary(int skinReworked) {
    const Ref<SkinLibrary> picked = PickedLibrary(skinReworked);
    // The same library keeps its states in memory, and the screens need no refresh.
    if (picked == skinLibrary)
        return;
    skinLibrary = picked;
    skinLibrary->Initialize();
    // The screens are refreshed only after the new library is loaded; either of them may be
    // absent.
    if (const Handle<MenuShop> shop = MenuShop::Instance())
        shop->RegenerateSkinTab();
    if (const Handle<MenuHome> home = MenuHome::Instance())
        home->UpdateRewardedGift();
}

void SkinManager::SetOwned(const Ref<Skin>& skin) {
    // Before it starts, the helper has no player to report.
    if (const Handle<AdjustEventHelper> helper = AdjustEventHelper::Existing())
        helper->EventUnlockCharacter();
    skin->SetOwnedInternal();
}

void SkinManager::SetEquipped(const Ref<Skin>& skin) {
    // Clears all flags, the new skin's included, so that one skin at most is worn afterwards.
    for (const Ref<Skin>& each : skinLibrary->elements)
        each->SetEquippedInternal(false);
    skin->SetEquippedInternal(true);
    // Comes last, so that listeners find the flags already changed.
    onEquippedSkinChanged.Invoke(skin);
}

Ref<Skin> SkinManager::GetEquipped() const {
    // Both flags count: a skin marked as worn but not owned is passed over, and the default is
    // worn instead.
    const auto worn = std::ranges::find_if(skinLibrary->elements,
                                           [](const Ref<Skin>& skin) { return skin->IsOwned() && skin->IsEquipped(); });
    return worn != skinLibrary->elements.end() ? *worn : GetDefault();
}

Ref<Skin> SkinManager::GetSkinById(std::string_view skinId) const {
    const Ref<Skin> found = skinLibrary->GetElementByGuid(skinId);
    return found ? found : GetDefault();
}

std::vector<Ref<Skin>> SkinManager::GetSpecials() const {
    // A copy, so that taking out the default leaves the library whole.
    std::vector<Ref<Skin>> specials = skinLibrary->elements;
    if (specials.size() > 1)
        RemoveIfContains(specials, GetDefault());
    return specials;
}

/// The unowned `Default` skins queue by subtype, each queue by priority. The first slot prefers the premium queue, the
/// second the rewarded one and the third the coins one; a slot whose queue is empty takes from the next queue in its
/// order, and a slot that finds none is left out.
std::vector<Ref<Skin>> SkinManager::GetSkinOfferList() const {
    using enum SkinDefaultSubtypes;
    // Indexed by the value of the subtype: `Currency` 0, `Rewarded` 1, `RewardedPremium` 2. A new
    // subtype needs a larger array, or `at` throws.
    std::array<std::vector<Ref<Skin>>, 3> queues;
    for (const Ref<Skin>& skin : skinLibrary->elements)
        if (skin->SkinType() == SkinTypes::Default && !skin->IsOwned())
            queues.at(static_cast<std::size_t>(skin->SkinDefaultSubtype())).push_back(skin);
    // Stable, so that skins of equal priority keep their order in the library.
    for (std::vector<Ref<Skin>>& queue : queues)
        std::ranges::stable_sort(queue, {}, &Skin::Priority);

    // With one rewarded skin A and two coins skins B and C, the first slot finds no premium skin
    // and takes A, the second falls through to B, and the third takes C.
    constexpr std::array<std::array<SkinDefaultSubtypes, 3>, 3> slotOrders{{
        {RewardedPremium, Rewarded, Currency},
        {Rewarded, RewardedPremium, Currency},
        {Currency, Rewarded, RewardedPremium},
    }};
    std::vector<Ref<Skin>> offer;
    for (const auto& order : slotOrders)
        for (const SkinDefaultSubtypes subtype : order)
            if (std::vector<Ref<Skin>>& queue = queues.at(static_cast<std::size_t>(subtype)); !queue.empty()) {
                offer.push_back(queue.front());
                // Taken out of its queue, so that a later slot cannot offer the same skin again.
                queue.erase(queue.begin());
                // Ends the search for this slot only; the next slot starts with its own order.
                break;
            }
    return offer;
}

void SkinManager::SkinOfferListGenerate() {
    // Set even if the list comes out empty, which then stands as the offer instead of a random
    // draw.
    skinOfferListGenerated = true;
    skinOfferList = GetSkinOfferList();
}

const std::vector<Ref<Skin>>& SkinManager::SkinOfferList() {
    if (!skinOfferListGenerated) {
        // The draw happens once: later calls return the same three skins until an offer is
        // generated.
        skinOfferListGenerated = true;
        skinOfferList.clear();
        for (int slot = 0; slot < 3; ++slot)
            skinOfferList.push_back(RandomItem(skinLibrary->elements));
    }
    return skinOfferList;
}

void SkinManager::UpgradeFromOldSave(const std::vector<bool>& ownedSkins, const std::vector<int>& shownSkins,
                                     int equippedSkin) {
    for (const Ref<Skin>& skin : skinLibrary->elements) {
        const int oldId = skin->OldId();
        // A skin outside the saved list keeps its ownership and shown count.
        if (oldId >= 0 && oldId < static_cast<int>(ownedSkins.size())) {
            const auto index = static_cast<std::size_t>(oldId);
            if (ownedSkins[index])
                skin->SetOwnedInternal();
            // With 5 ownership entries and 3 counts, ids 3 and 4 get 0; a negative count becomes 0
            // too.
            skin->SetShownCount(index < shownSkins.size() ? std::max(0, shownSkins[index]) : 0);
        }
        // Applied to every skin, so the previous choice is cleared. The test for a negative id
        // keeps an `equippedSkin` of -1 from matching all skins without an old id. Listeners are
        // not called.
        skin->SetEquippedInternal(oldId >= 0 && oldId == equippedSkin);
    }
    skinLibrary->Save();
}

} // namespace topsix
