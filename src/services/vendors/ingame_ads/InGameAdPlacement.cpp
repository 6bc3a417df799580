/*
 * Ties a scene surface to one of three advertisement SDKs, adding it on enable and removing it on
 * disable. The id must be assigned in OnCreate before the first enable, because the SDK may read
 * it as soon as the placement is added.
 */
#include "services/vendors/ingame_ads/InGameAdPlacement.h"

#include "engine/core/Application.h"
#include "engine/render/scene/MeshRenderer.h"
#include "services/vendors/ingame_ads/InGameAdSdk.h"

namespace topsix {
namespace {

struct PlacementIds {
    int last = 0;
};

} // namespace

InGameAdSdk& InGameAdPlacement::Sdk() const {
    switch (sdk) {
    case Sdks::Second: return InGameAdSdk::Second();
    case Sdks::Third: return InGameAdSdk::Third();
    case Sdks::First: break;
    }
    return InGameAdSdk::First();
}

void InGameAdPlacement::SetContent(bool content, bool canBeClicked) {
    hasContent = content;
    clickable = canBeClicked;
}

void InGameAdPlacement::OnCreate() {
    // Incremented before use, so the first placement gets 1 and 0 means not yet created.
    id = ++PerRun<PlacementIds>().last;
}

void InGameAdPlacement::OnEnable() {
    Sdk().AddPlacement(*this);
}

void InGameAdPlacement::OnDisable() {
    Sdk().RemovePlacement(*this);
}

} // namespace topsix
