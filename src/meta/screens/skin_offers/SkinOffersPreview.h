#pragma once

#include "engine/scene/Component.h"

namespace topsix {

/// The skin offers' test scene, without a match: with the coins given, shows the offer after a match, then each of
/// the five showcases in turn, one after another as each finishes, and round again. The offer is drawn anew before
/// each, so that what was won makes room for other skins.
class SkinOffersPreview : public Component {
private:
    void OnFirstFrame() override;
    void ShowNext();

    int startCoins = 1000;
    int next = 0;

    REFLECT(SkinOffersPreview, Component, FIELDS(startCoins))
};

} // namespace topsix
