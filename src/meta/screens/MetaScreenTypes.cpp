/*
 * Registers the component types of the meta screens through `AddTypes`, in one call for each group
 * of related screens. Some headers, such as those of the animator, the particle system and the
 * skin, belong to no type listed below. Templates instantiated here may need the full definition
 * of a type that a screen's header only declares, so a name that is not used below is no proof
 * that its include can go.
 */
#include "meta/MetaTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/localization/components/LocalizeLabels.h"
#include "framework/ui/widgets/EraseMask.h"
#include "input/keyboards/fields/ManagedKeyboardInputField.h"
#include "match/contestants/Contestant.h"
#include "meta/collections/skins/Skin.h"
#include "meta/screens/HomePreview.h"
#include "meta/screens/chestroom/ChestButton.h"
#include "meta/screens/chestroom/ChestroomPreview.h"
#include "meta/screens/chestroom/MenuChestroom.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/home/MenuHome.h"
#include "meta/screens/popups/BackgroundBlackDefault.h"
#include "meta/screens/popups/BackgroundPopup.h"
#include "meta/screens/popups/MenuNoInternet.h"
#include "meta/screens/popups/MenuRatingPopup.h"
#include "meta/screens/popups/RestartPopup.h"
#include "meta/screens/popups/ResumePopup.h"
#include "meta/screens/rewards/GaugeMultiplicator.h"
#include "meta/screens/rewards/MenuClaimReward.h"
#include "meta/screens/settings/LanguageDropdownItem.h"
#include "meta/screens/settings/MenuCredits.h"
#include "meta/screens/settings/MenuSettings.h"
#include "meta/screens/shop/MenuShop.h"
#include "meta/screens/shop/PuzzleTab.h"
#include "meta/screens/shop/ScrollSnapElementPuzzle.h"
#include "meta/screens/shop/ScrollSnapElementSkin.h"
#include "meta/screens/shop/SkinButton.h"
#include "meta/screens/skin_offers/MenuSkinOffer.h"
#include "meta/screens/skin_offers/MenuSkinOfferDance.h"
#include "meta/screens/skin_offers/MenuSkinOfferExplosion.h"
#include "meta/screens/skin_offers/MenuSkinOfferGift.h"
#include "meta/screens/skin_offers/MenuSkinOfferPack.h"
#include "meta/screens/skin_offers/MenuSkinOfferScratch.h"
#include "meta/screens/skin_offers/SkinItem.h"
#include "meta/screens/skin_offers/SkinOffersPreview.h"
#include "meta/screens/splash/SplashScreen.h"
#include "modes/tournaments/TournamentBanner.h"

namespace topsix {

// A new screen component joins the group of its screen, and its header joins the includes above.
void AddMetaScreenTypes() {
    // The screens that `HomePreview` walks through, with the parts of the reward claim. Types in
    // nested scopes are written with their qualifier, since this function stands directly in
    // `topsix`.
    AddTypes<HomePreview, MenuCurrency, MenuHome, MenuClaimReward, Menus::EndGames::Case,
             Menus::EndGames::GaugeMultiplicator, Uis::SplashScreen>();
    AddTypes<Uis::MenuChestroom, Uis::MenuChestrooms::ChestButton, ChestroomPreview>();
    // The small popups and the backgrounds.
    AddTypes<MenuNoInternet, MenuRatingPopup, ResumePopup, RestartPopup, BackgroundBlackDefault, BackgroundPopup>();
    // The skin offers, with the item and scratch card helper that they use and their preview
    // scene.
    AddTypes<MenuSkinOffer, MenuSkinOffers::SkinItem, MenuSkinOfferPack, MenuSkinOfferDance, MenuSkinOfferExplosion,
             MenuSkinOfferGift, MenuSkinOfferScratch, MenuSkinOfferScratchs::ScratchCardHelper, SkinOffersPreview>();
    AddTypes<MenuSettings, MenuCredits, LanguageDropdownItem>();
    // The shop, with its puzzle tab and its skin and puzzle elements.
    AddTypes<MenuShop, SkinButton, ScrollSnapElementSkin, ScrollSnapElementPuzzle, PuzzleTab>();
}

} // namespace topsix
