#pragma once

#include "framework/ui/screens/Ui.h"

#include <vector>

namespace topsix {

namespace MenuSkinOffers {
class SkinItem;
}

/// After a won match: the three skins of the current offer side by side, each to buy, win or wear.
class MenuSkinOffer : public Ui<MenuSkinOffer> {
public:
    /// Invoked once by the skip button, then cleared.
    Callback<> onFinishCallback;

    void SetOnFinishCallback(Callback<> callback) { onFinishCallback = std::move(callback); }
    const std::vector<Handle<MenuSkinOffers::SkinItem>>& SkinItems() const { return skinItems; }

    void ButtonSkip() { onFinishCallback.InvokeOnce(); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideEnd() override;

private:
    Handle<MenuSkinOffers::SkinItem> skinItem;
    std::vector<Handle<MenuSkinOffers::SkinItem>> skinItems;

    REFLECT(MenuSkinOffer, Ui, FIELDS(skinItem), METHODS(ButtonSkip))
};

} // namespace topsix
