/*
 * Puts the stage back at one of three points of the bracket, with cuts instead of blends, since
 * nothing has to be seen moving. Each entry sets its camera and the home's banner and then its own
 * screen. ShowRemaining also serves the normal flow, which passes it a continuation.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "framework/cameras/ManagedCamera.h"
#include "match/contestants/Contestant.h"
#include "match/stage/Scenery.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/home/MenuHome.h"
#include "modes/tournaments/TournamentDefault.h"
#include "modes/tournaments/screens/MenuTournamentRemaining.h"
#include "modes/tournaments/screens/MenuTournamentVictory.h"

// Home again after the daily challenge, as the bracket left it: the title screen, the field between two matches, or
// the victory. The screens' continuations are those of the flow that was interrupted, so their taps resume it.

namespace topsix {

// An empty continuation leaves the one the screen already holds, which is what lets an interrupted
// flow go on. Without the screen the continuation is invoked at once, so a waiting step is not
// left hanging.
void TournamentDefault::ShowRemaining(int from, int to, float duration, Callback<> continued) const {
    const Handle<MenuTournamentRemaining> remaining = MenuTournamentRemaining::Instance();
    if (!remaining)
        return continued.Invoke();
    if (continued)
        remaining->SetContinueCallback(std::move(continued));
    remaining->Show();
    remaining->SetRemainingCount(from, to, duration);
    remaining->DisplayTapToContinue();
}

void TournamentDefault::ResumeMainMenu() {
    if (cameraMain)
        cameraMain->Transition(0);
    if (const Handle<MenuHome> home = MenuHome::Instance()) {
        home->Show();
        home->SetModeDefault(0);
        home->SetTournamentBanner(tournamentData);
    }
    if (const Handle<MenuCurrency> currency = MenuCurrency::Instance())
        currency->Show(MenuCurrency::DisplayModes::Both, true);
}

void TournamentDefault::ResumeContinue() {
    if (cameraTournament)
        cameraTournament->Transition(0);
    ShowHomeTournament(true);
    if (const Handle<MenuHome> home = MenuHome::Instance())
        home->SetTournamentBanner(tournamentData);
    // Equal bounds and no duration show the count as it stands, without counting down.
    ShowRemaining(numberOfContestants, numberOfContestants, 0, {});
}

void TournamentDefault::ResumeComplete() {
    CutToVictory();
    ShowHomeTournament(true);
    if (const Handle<MenuHome> home = MenuHome::Instance())
        home->SetTournamentBanner(tournamentData);
    if (const Handle<MenuTournamentVictory> victory = MenuTournamentVictory::Instance())
        victory->Show();
    if (const Handle<Scenery> scenery = Scenery::Instance())
        scenery->PlayTournamentVictory();
    // Fans who are not active are left out. The random offset keeps the others from clapping in
    // step.
    for (const Handle<Contestants::Contestant>& fan : contestantOpponentEliminateds)
        if (fan && fan->GetObject()->IsActive()) {
            fan->Animator()->SetTrigger("Clap");
            fan->Animator()->SetFloat("ClapOffset", Random::Global().Value());
        }
}

} // namespace topsix
