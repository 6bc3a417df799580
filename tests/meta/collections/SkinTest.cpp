/*
 * Checks which skin library is used, how skins come to be owned, worn and saved, how an offer is
 * put together, and what an old profile brings over. The fixture provides a few skins and two
 * libraries that share some of them. Manager builds and initializes the manager, with its argument
 * choosing the library. NextRun restarts with the same assets, so that only saved state carries
 * over, and Manager must then be called again.
 */
#include "meta/collections/skins/SkinManager.h"

#include "engine/render/mesh/Mesh.h"
#include "framework/rendering/SmartSkinnedMeshData.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

#include <set>

namespace topsix {
namespace {

using testing::ElementsAre;

/// Two catalogues over a few skins, named by their guids.
class SkinTest : public FrameworkTest {
protected:
    SkinTest() { Provide(); }

    static void Provide() {
        // The order here becomes the order of the first library, on which the expected lists below
        // depend. `shop` is the one skin without an old id.
        const std::pair<const char*, const char*> skins[] = {
            {"plain", "oldId: 0, defaultState: Equipped"},
            {"vip", "oldId: 1, skinType: Vip"},
            {"c1", "oldId: 2, skinDefaultPriority: 5"},
            {"c2", "oldId: 3, skinDefaultPriority: 3"},
            {"r1", "oldId: 4, skinDefaultSubtype: Rewarded, skinDefaultPriority: 10"},
            {"shop", "skinType: RewardedShop"},
        };
        std::string elements;
        for (const auto& [guid, fields] : skins) {
            // Doubled braces come out of fmt as single ones, so only the two plain pairs are
            // filled in, with the guid and the fields.
            Assets::Provide(std::string("t/") + guid, fmt::format("{{guid: {}, {}, smartSkinnedMeshData: {{mesh: "
                                                                  "{{parts: [{{sphere: 1}}]}}}}}}",
                                                                  guid, fields));
            // The separator goes before each entry but the first, which gives "t/plain, t/vip" and
            // so on.
            elements += std::string(elements.empty() ? "" : ", ") + "t/" + guid;
        }
        Assets::Provide("t/first", "{saveName: First, defaultSkin: t/plain, elements: [" + elements + "]}");
        Assets::Provide("t/second", "{saveName: Second, defaultSkin: t/plain, elements: [t/plain, t/c1]}");
    }

    SkinManager& Manager(int skinReworked = 0) {
        Build("components: [SkinManager: {skinLibraries: [t/first, t/second]}]");
        SkinManager& manager = *SkinManager::Instance();
        manager.Initialize(skinReworked);
        return manager;
    }
    void NextRun() { Restart(&SkinTest::Provide); }

    static std::vector<std::string> Guids(const std::vector<Ref<Skin>>& skins) {
        std::vector<std::string> guids;
        for (const Ref<Skin>& skin : skins)
            guids.push_back(skin->guid);
        return guids;
    }
    static Ref<Skin> Get(SkinManager& manager, std::string_view guid) {
        return manager.GetSkinLibrary()->GetElementByGuid(guid);
    }
};

TEST_F(SkinTest, TheRemoteSettingPicksALibraryWhateverItsSign) {
    // The setting is reduced by the number of libraries, here 2: 5 gives 1, -1 gives 1 and -4
    // gives 0. In C++ the remainder -1 % 2 is -1, which could not index a list.
    for (const auto& [setting, library] : {std::pair{0, "First"}, {5, "Second"}, {-1, "Second"}, {-4, "First"}}) {
        NextRun();
        EXPECT_EQ(Manager(setting).GetSkinLibrary()->saveName, library) << setting;
    }
}

TEST_F(SkinTest, ANewPlayerWearsTheDefaultAndOwnsTheVipSkinsForGood) {
    SkinManager& manager = Manager();
    EXPECT_EQ(manager.GetEquipped()->guid, "plain");
    // `vip` has no default state in its data; it is owned because of its type.
    EXPECT_TRUE(Get(manager, "vip")->IsOwned());
    EXPECT_FALSE(Get(manager, "c1")->IsOwned());
    // An unknown guid gives the default skin, not an empty reference.
    EXPECT_EQ(manager.GetSkinById("gone"), manager.GetDefault());
    // The specials are the library's skins without the default one, in library order, whether
    // owned or not.
    EXPECT_THAT(Guids(manager.GetSpecials()), ElementsAre("vip", "c1", "c2", "r1", "shop"));

    std::vector<std::string> heard;
    manager.AddOnEquippedSkinChanged({this, [&](const Ref<Skin>& skin) { heard.push_back(skin->guid); }});
    const Ref<Skin> c1 = Get(manager, "c1");
    // Marks `c1` as worn, but GetEquipped also asks for ownership and goes on giving the default
    // until SetOwned below.
    manager.SetEquipped(c1);
    EXPECT_EQ(manager.GetEquipped()->guid, "plain") << "worn, but not owned";
    manager.SetOwned(c1);
    EXPECT_EQ(manager.GetEquipped(), c1);
    EXPECT_FALSE(Get(manager, "plain")->IsEquipped());
    // Listeners hear of the change when the skin in effect changes: once, on SetOwned, and not on
    // the earlier SetEquipped.
    EXPECT_THAT(heard, ElementsAre("c1"));
    c1->IncrementShownCount();
    manager.GetSkinLibrary()->Save();

    NextRun();
    SkinManager& later = Manager();
    EXPECT_EQ(later.GetEquipped()->guid, "c1") << "the saved state, not the default one, applies";
    EXPECT_EQ(Get(later, "c1")->ShownCount(), 1);
    EXPECT_FALSE(Get(later, "plain")->IsEquipped());
}

TEST_F(SkinTest, AnOfferFillsItsSlotsFromTheQueuesInTurn) {
    SkinManager& manager = Manager();
    // A showing adds 1000 to a skin's priority and lower numbers come first, so `c2` goes from 3
    // to 1003 and falls behind `c1` with 5.
    Get(manager, "c2")->IncrementShownCount();
    // Priorities: c1 5, c2 1003, r1 10. No premium skin: the first slot takes r1, the second finds its queues empty.
    EXPECT_THAT(Guids(manager.GetSkinOfferList()), ElementsAre("r1", "c1", "c2"));

    // Owned skins leave the queues, and slots that find nothing are left out, so the offer gets
    // shorter.
    manager.SetOwned(Get(manager, "c1"));
    manager.SetOwned(Get(manager, "c2"));
    EXPECT_THAT(Guids(manager.GetSkinOfferList()), ElementsAre("r1"));
    manager.SetOwned(Get(manager, "r1"));
    EXPECT_TRUE(manager.GetSkinOfferList().empty());

    // GetSkinOfferList works out an offer on each call, while SkinOfferList gives the stored one.
    // That holds three skins here although every skin in the queues is owned by now.
    EXPECT_EQ(manager.SkinOfferList().size(), 3u) << "drawn at random before the first generation";
    manager.SkinOfferListGenerate();
    EXPECT_TRUE(manager.SkinOfferList().empty());
}

TEST_F(SkinTest, PremiumSkinsAloneFillTheFirstTwoSlots) {
    Assets::Provide("t/p1", "{guid: p1, skinDefaultSubtype: RewardedPremium, skinDefaultPriority: 9, "
                            "smartSkinnedMeshData: {mesh: {parts: [{sphere: 1}]}}}");
    Assets::Provide("t/p2", "{guid: p2, skinDefaultSubtype: RewardedPremium, skinDefaultPriority: 2, "
                            "smartSkinnedMeshData: {mesh: {parts: [{sphere: 1}]}}}");
    // Replaces the fixture's library, and so has to come before Manager loads it.
    Assets::Provide("t/first", "{saveName: First, defaultSkin: t/plain, elements: [t/plain, t/p1, t/p2]}");
    // `p2` with priority 2 goes before `p1` with 9. The later slots do not draw on premium skins,
    // and no other kind is there to fill them.
    EXPECT_THAT(Guids(Manager().GetSkinOfferList()), ElementsAre("p2", "p1"));
}

TEST_F(SkinTest, TheOldProfileGrantsSkinsByTheirOldNumber) {
    SkinManager& manager = Manager();
    // Both lists are indexed by old number: `plain` (0) and `c1` (2) are granted, and the shown
    // counts are 4 for `plain` and 2 for `vip`. The last argument is the number of the skin worn.
    manager.UpgradeFromOldSave({true, false, true, false}, {4, 2}, 2);
    EXPECT_TRUE(Get(manager, "c1")->IsOwned());
    EXPECT_EQ(manager.GetEquipped()->guid, "c1");
    EXPECT_EQ(Get(manager, "vip")->ShownCount(), 2);
    EXPECT_EQ(Get(manager, "c1")->ShownCount(), 0) << "a count that the old profile lacks";
    EXPECT_TRUE(Get(manager, "vip")->IsOwned()) << "never taken back";
    EXPECT_FALSE(Get(manager, "plain")->IsEquipped());

    NextRun();
    SkinManager& later = Manager();
    EXPECT_EQ(later.GetEquipped()->guid, "c1");
    // Empty lists take back no ownership, but -1 stands for no skin: `c1` is taken off, and
    // GetEquipped falls back to the default.
    later.UpgradeFromOldSave({}, {}, -1);
    EXPECT_EQ(later.GetEquipped()->guid, "plain") << "nothing is worn, not even the skin without an old number";
    EXPECT_FALSE(Get(later, "shop")->IsEquipped());
}

TEST_F(SkinTest, TheShippedLibrariesDressEveryCostumeWithEveryKindOfSkin) {
    const std::vector<std::string> costumes = Assets::List("cast/costumes");
    // A costume added to or taken from the folder must be followed in both libraries, which need
    // one skin for each.
    ASSERT_EQ(costumes.size(), 24u);
    for (const char* path : {"skins/SkinLibrary", "skins/SkinLibraryReworked"}) {
        const auto library = Assets::Load<SkinLibrary>(path);
        ASSERT_EQ(library->elements.size(), costumes.size()) << path;
        EXPECT_EQ(library->DefaultSkin()->guid, "skin-plain");
        std::set<std::string> guids, meshes;
        std::set<int> oldIds;
        std::set<std::pair<SkinTypes, SkinDefaultSubtypes>> kinds;
        for (const Ref<Skin>& skin : library->elements) {
            guids.insert(skin->guid);
            oldIds.insert(skin->OldId());
            meshes.insert(skin->MeshData()->mesh->AssetName());
            EXPECT_TRUE(skin->GetSprite()) << skin->guid;
            // The subtype matters only for Default skins. Others are entered under one fixed
            // subtype, so that each of their types counts once: 3 + 1 + 1 = 5.
            kinds.insert({skin->SkinType(), skin->SkinType() == SkinTypes::Default ? skin->SkinDefaultSubtype()
                                                                                   : SkinDefaultSubtypes::Currency});
        }
        // Sets drop duplicates, so a size equal to the number of costumes proves that no two skins
        // share a guid or a mesh.
        EXPECT_EQ(guids.size(), costumes.size());
        EXPECT_EQ(meshes.size(), costumes.size());
        // Lowest 0, highest 23 and 24 different values together mean that the old ids run from 0
        // to 23 without a gap.
        EXPECT_EQ(*oldIds.begin(), 0);
        EXPECT_EQ(*oldIds.rbegin(), 23);
        EXPECT_EQ(oldIds.size(), costumes.size());
        EXPECT_EQ(kinds.size(), 5u) << path << ": three subtypes of Default, RewardedShop and Vip";
    }
}

} // namespace
} // namespace topsix
