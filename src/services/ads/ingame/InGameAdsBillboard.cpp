/*
 * Switches the board's faces and meshes as it is shown, hidden and tapped. Show sets the state
 * that depends on advertisement removal and on the placement's content, and OnFrame then keeps the
 * fallback face up to date. The link between the advertisement callbacks and the frame is
 * adDisplayed: the callbacks just set it, and the next frame acts on it.
 */
#include "services/ads/ingame/InGameAdsBillboard.h"

#include "engine/scene/SceneObject.h"
#include "modes/tournaments/Tournament.h"
#include "modes/tournaments/TournamentManager.h"
#include "platform/Log.h"
#include "services/ads/VorlaAdvertisement.h"
#include "services/publisher_sdk/ingame/LMIGAdsCallbacks.h"
#include "services/vendors/ingame_ads/InGameAdSdk.h"

namespace topsix {
namespace {

// Lets a set leave out faces it does not have.
void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

void InGameAdsBillboard::OnCreate() {
    if (advertyMeshRenderer)
        advertyMeshRenderer->SetEnabled(false);
    // The callbacks object is shared, so it can outlive this board. The pairs added here must
    // match those OnDestroy removes, or it would go on calling a destroyed board.
    LMIGAdsCallbacks& modules = LMIGAdsCallbacks::Shared();
    modules.OnAdDisplayed.Add({this, &InGameAdsBillboard::OnAdDisplayed});
    modules.OnAdCompleted.Add({this, &InGameAdsBillboard::OnAdCompleted});
}

void InGameAdsBillboard::OnDestroy() {
    LMIGAdsCallbacks& modules = LMIGAdsCallbacks::Shared();
    modules.OnAdDisplayed.Remove({this, &InGameAdsBillboard::OnAdDisplayed});
    modules.OnAdCompleted.Remove({this, &InGameAdsBillboard::OnAdCompleted});
}

void InGameAdsBillboard::Show() {
    SetActive(visual, true);
    const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance();
    // A missing advertisement service counts as advertisements removed, so the board still has a
    // face.
    const bool noAds = !ads || ads->NoAds();
    SetActive(adFace, !noAds);
    SetActive(noAdsFace, noAds);
    // Content is checked at this moment and not again each frame; a placement filled later appears
    // at the next Show.
    if (anzuMeshRenderer)
        anzuMeshRenderer->SetEnabled(anzuAnimatedTexture && anzuAnimatedTexture->HasContent());
    // The next frame brings back the fallback of the tournament that is current.
    SetActive(fallbackDefault, false);
    SetActive(fallbackTournament, false);
}

void InGameAdsBillboard::Hide() {
    SetActive(visual, false);
    if (anzuMeshRenderer)
        anzuMeshRenderer->SetEnabled(false);
}

void InGameAdsBillboard::OnClick() {
    // The renderer must be enabled too, so a tap after Hide, or on a board without content, does
    // nothing.
    if (anzuAnimatedTexture && anzuAnimatedTexture->IsClickable() && anzuMeshRenderer && anzuMeshRenderer->IsEnabled())
        anzuAnimatedTexture->Sdk().Interact(*anzuAnimatedTexture);
}

void InGameAdsBillboard::OnFrame() {
    const Handle<TournamentManager> tournaments = TournamentManager::Existing();
    const Tournament* tournament = tournaments ? tournaments->CurrentTournament() : nullptr;
    if (!tournament)
        return;
    switch (tournament->tournamentData.type) {
    case TournamentData::Types::Default: SetActive(fallbackTournament, !adDisplayed); break;
    case TournamentData::Types::Tutorial: SetActive(fallbackDefault, !adDisplayed); break;
    // Other kinds change neither fallback, so after Show both stay off.
    default: break;
    }
}

void InGameAdsBillboard::OnAdDisplayed(int) {
    Log::Info("In Game Ad Displayed");
    adDisplayed = true;
}

void InGameAdsBillboard::OnAdCompleted() {
    Log::Info("In Game Ad Completed");
    adDisplayed = false;
}

} // namespace topsix
