#pragma once

#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/MetaScreenTest.h"

#include <string>
#include <vector>

namespace topsix {

/// The skin offer and its showcases, as the game ships them, over a small library: the default skin, worn, then one
/// premium and one plain skin for a video and three for coins, numbered 11 to 15 in analytics. The offer is drawn
/// before the screens are shown.
class SkinOfferTest : public MetaScreenTest {
protected:
    SkinOfferTest();

    /// A new run that loads what this one saved, with the library alone.
    void NextRun();

    static SkinManager& Skins() { return *SkinManager::Instance(); }
    static Ref<Skin> Get(std::string_view guid) { return Skins().GetSkinLibrary()->GetElementByGuid(guid); }
    /// Owns every skin of the offer but `left`, in the library's order, and draws the offer again.
    static void LeaveUnowned(std::size_t left);
    /// The guids of the offer.
    static std::vector<std::string> Offered();

    int finished = 0;
};

} // namespace topsix
