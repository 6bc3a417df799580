#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Checker.h"
#include "framework/ui/widgets/carousel/ScrollSnapElement.h"

namespace topsix {

class Skin;
class SkinButton;

/// A page of the shop's skins: up to twelve buttons, cloned from the one authored in it.
class ScrollSnapElementSkin : public ScrollSnapElement {
public:
    void SetSkins(const std::vector<Ref<Skin>>& skins);
    void UpdateSkinDisplay();
    const std::vector<Handle<SkinButton>>& SkinButtons() const { return skinButtons; }

    void Check(const Checker& check) const { check.Required(skinButton); }

protected:
    void OnUnclone() override;

private:
    Handle<SkinButton> skinButton;
    std::vector<Handle<SkinButton>> skinButtons;

    REFLECT(ScrollSnapElementSkin, ScrollSnapElement, FIELDS(skinButton))
};

} // namespace topsix
