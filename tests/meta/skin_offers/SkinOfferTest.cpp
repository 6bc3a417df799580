/*
 * Sets up what the skin offer tests share: six skins as YAML assets, a skin manager over them, a
 * drawn offer and the offer's screens. The constructor keeps that order, because the manager reads
 * the provided library and the offer is drawn from the manager. `NextRun` repeats only the asset
 * and manager steps, so an offer must be drawn again if a test needs one there.
 */
#include "meta/skin_offers/SkinOfferTest.h"

#include "meta/collections/skins/Skin.h"
#include "platform/Files.h"

#include <fmt/format.h>

namespace topsix {

namespace {

void ProvideSkins() {
    const std::pair<const char*, const char*> skins[] = {
        {"plain", "oldId: 10, defaultState: Equipped"},
        {"premium", "oldId: 11, skinDefaultSubtype: RewardedPremium"},
        {"video", "oldId: 12, skinDefaultSubtype: Rewarded"},
        {"coins1", "oldId: 13"},
        {"coins2", "oldId: 14, skinDefaultPriority: 1"},
        {"coins3", "oldId: 15, skinDefaultPriority: 2"},
    };
    std::string elements;
    for (const auto& [guid, fields] : skins) {
        Assets::Provide(
            std::string("t/") + guid,
            fmt::format("{{guid: {}, {}, smartSkinnedMeshData: {{mesh: cast/costumes/plain}}}}", guid, fields));
        elements += std::string(elements.empty() ? "" : ", ") + "t/" + guid;
    }
    Assets::Provide("t/skins", "{saveName: Skins, defaultSkin: t/plain, elements: [" + elements + "]}");
}

} // namespace

SkinOfferTest::SkinOfferTest() {
    ProvideSkins();
    Build("components: [SkinManager: {skinLibraries: [t/skins]}]");
    Skins().Initialize(0);
    Skins().SkinOfferListGenerate();
    CollectEvents();
    Screens("  - use: screens/MenuCurrency\n"
            "  - use: screens/MenuSkinOffer\n"
            "  - use: screens/MenuSkinOfferPack\n"
            "  - use: screens/MenuSkinOfferDance\n"
            "  - use: screens/MenuSkinOfferExplosion\n"
            "  - use: screens/MenuSkinOfferGift\n"
            "  - use: screens/MenuSkinOfferScratch");
}

void SkinOfferTest::NextRun() {
    Restart(&ProvideSkins);
    Build("components: [SkinManager: {skinLibraries: [t/skins]}]");
    Skins().Initialize(0);
}

// The worn default skin is owned from the start, so a fresh library lists `premium`, `video`,
// `coins1`, `coins2` and `coins3`, and `left` = 2 makes the last three owned. A later call counts
// only what is still unowned; when `left` reaches that number, nothing changes hands and the offer
// is just drawn again.
void SkinOfferTest::LeaveUnowned(std::size_t left) {
    std::vector<Ref<Skin>> unowned;
    for (const Ref<Skin>& skin : Skins().GetSkinLibrary()->elements)
        if (!skin->IsOwned())
            unowned.push_back(skin);
    for (std::size_t i = left; i < unowned.size(); ++i)
        Skins().SetOwned(unowned[i]);
    Skins().SkinOfferListGenerate();
}

std::vector<std::string> SkinOfferTest::Offered() {
    std::vector<std::string> guids;
    for (const Ref<Skin>& skin : Skins().SkinOfferList())
        guids.push_back(skin->guid);
    return guids;
}

} // namespace topsix
