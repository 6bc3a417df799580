#include "match/matches/StudioStage.h"

#include "framework/core/tasks/TaskSequence.h"
#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/chestroom/ChestroomVisit.h"
#include "meta/screens/chestroom/MenuChestroom.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/popups/BackgroundBlackDefault.h"
#include "meta/screens/skin_offers/MenuSkinOffer.h"

#include <algorithm>

// What a won match pays beside its coins: the skin offer and the chest room.
namespace topsix::Matches {
namespace {

/// The chest room follows the skin offer when the player holds more keys than this.
constexpr int keysForChestroom = 2;

bool ChestroomFollows() {
    const Handle<Game> game = Game::Existing();
    return game && game->playerSave && game->playerSave->Key() > keysForChestroom;
}

} // namespace

int StudioStage::OfferableSkinCount() {
    const Handle<SkinManager> skins = SkinManager::Existing();
    const Ref<SkinLibrary>& library = skins ? skins->GetSkinLibrary() : nullptr;
    if (!library)
        return 0;
    return static_cast<int>(std::ranges::count_if(library->elements, [](const Ref<Skin>& skin) {
        return skin->SkinType() == SkinTypes::Default && !skin->IsOwned();
    }));
}

void StudioStage::ShowSkinOffer(Match&, Callback<> done) {
    const Handle<MenuSkinOffer> offer = MenuSkinOffer::Instance();
    if (!offer)
        return done.Invoke();
    const Handle<MenuCurrency> band = MenuCurrency::Instance();
    // The band stays up into the chest room, which would show it again.
    const bool chestroomFollows = ChestroomFollows();
    TaskSequence(this)
        .AddTaskCondition([offer, band](TaskCondition& step) {
            if (const Handle<BackgroundBlackDefault> black = BackgroundBlackDefault::Instance())
                black->ShowBackground();
            offer->SetOnFinishCallback(step.Condition());
            offer->Show();
            if (band)
                band->Show(MenuCurrency::DisplayModes::Money, false);
        })
        .AddTaskCondition([offer, band, chestroomFollows](TaskCondition& step) {
            offer->Hide(step.Condition());
            if (band && !chestroomFollows)
                band->Hide();
        })
        .AddTask([done] { done.Invoke(); })
        .Start();
}

void StudioStage::ShowChestroom(Match&, Callback<bool> visited) {
    if (!Uis::MenuChestroom::Instance())
        return visited.Invoke(false);
    Uis::MenuChestrooms::VisitChestroom(this, {this, [visited] { visited.Invoke(true); }});
}

} // namespace topsix::Matches
