/*
 * Fills a carousel page with one cloned button per skin and gives the clones back when the page
 * itself is given back.
 */
#include "meta/screens/shop/ScrollSnapElementSkin.h"

#include "engine/assets/Checker.h"
#include "meta/collections/skins/Skin.h"
#include "meta/screens/shop/SkinButton.h"

namespace topsix {

void ScrollSnapElementSkin::SetSkins(const std::vector<Ref<Skin>>& skins) {
    for (const Ref<Skin>& skin : skins) {
        // Moving each clone to the end keeps the buttons in the order of the given skins.
        SkinButton* button = skinButton->Clone();
        button->GetObject()->SetAsLastSibling();
        // By the skin, so that a script can find it.
        button->GetObject()->name = skin->guid;
        button->SetSkin(skin);
        skinButtons.emplace_back(button);
    }
}

void ScrollSnapElementSkin::UpdateSkinDisplay() {
    for (const Handle<SkinButton>& button : skinButtons)
        if (button)
            button->UpdateSkinDisplay();
}

void ScrollSnapElementSkin::OnUnclone() {
    // The list is emptied before the clones are returned, so the page no longer refers to them.
    for (const Handle<SkinButton>& button : std::exchange(skinButtons, {}))
        if (button)
            button->Unclone();
}

} // namespace topsix
