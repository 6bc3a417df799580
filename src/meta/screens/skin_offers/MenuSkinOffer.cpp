/*
 * Fills a row with one cloned item for each skin of the current offer when the screen starts to
 * show, and returns the clones once it is hidden.
 */
#include "meta/screens/skin_offers/MenuSkinOffer.h"

#include "engine/assets/Checker.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/skin_offers/SkinItem.h"

namespace topsix {

using MenuSkinOffers::SkinItem;

void MenuSkinOffer::Check(const Checker& check) const {
    check.Required(skinItem);
}

void MenuSkinOffer::OnShowStart() {
    Ui::OnShowStart();
    // Clones left from an earlier show go first, so that showing twice without a hide between does
    // not double the row.
    for (const Handle<SkinItem>& item : skinItems)
        if (item)
            item->Unclone();
    skinItems.clear();
    const Handle<SkinManager> manager = SkinManager::Instance();
    for (const Ref<Skin>& skin : manager->SkinOfferList()) {
        SkinItem* item = skinItem->Clone();
        item->GetObject()->SetAsLastSibling();
        item->Initialize(skin);
        skin->IncrementShownCount();
        skinItems.emplace_back(item);
    }
    // One save after the loop stores the raised shown counts of the whole offer.
    manager->GetSkinLibrary()->Save();
}

void MenuSkinOffer::OnHideEnd() {
    Ui::OnHideEnd();
    for (const Handle<SkinItem>& item : skinItems)
        if (item)
            item->Unclone();
    skinItems.clear();
}

} // namespace topsix
