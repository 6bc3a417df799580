/*
 * Plays the tournament screens one after another in an endless loop, with a field of contestants
 * behind them. Play builds one task sequence up front; most waiting is done by handing a step's
 * condition to a screen as its callback, so the next step starts only when that screen answers.
 * ShowContestants keeps the field in line with the numbers shown. The last step calls Play again.
 */
#include "modes/tournaments/screens/TournamentScreensPreview.h"

#include "engine/scene/SceneObject.h"
#include "framework/cameras/VorlaCamera.h"
#include "match/contestants/Contestant.h"
#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"
#include "meta/screens/ScreenPreview.h"
#include "modes/tournaments/MenuTournamentTicket.h"
#include "modes/tournaments/TournamentList.h"
#include "modes/tournaments/TournamentManager.h"
#include "modes/tournaments/screens/MenuHideTournoisContestant.h"
#include "modes/tournaments/screens/MenuTournamentClaimPrize.h"
#include "modes/tournaments/screens/MenuTournamentRemaining.h"
#include "modes/tournaments/screens/MenuTournamentSearching.h"
#include "modes/tournaments/screens/MenuTournamentVictory.h"
#include "services/geoip/GeoIp.h"

namespace topsix {

namespace {

constexpr float countSeconds = 3, walkOffSeconds = 3.5f, veilSeconds = 1.5f;

/// Shows a screen and waits for its one tap.
template <class Screen>
void Tap(TaskSequence& sequence, const Handle<Screen>& screen) {
    // The condition becomes the screen's continuation, so the sequence stands still until the
    // button is pressed. The second step then waits for the hide to finish.
    sequence.AddTaskCondition([screen](TaskCondition& step) { screen->SetContinueCallback(step.Condition()); })
        .AddTaskCondition([screen](TaskCondition& step) { screen->Hide(step.Condition()); });
}

} // namespace

void TournamentScreensPreview::OnFirstFrame() {
    ScreenPreview::Start(this);
    Game::Player().SetPlayerName(playerName);
    GeoIp::Instance()->Initialize();
    Play();
}

void TournamentScreensPreview::ShowContestants(int count) {
    int shown = 0;
    // "Robin" stays active and is not counted, because `||` skips `shown++` for that child. A
    // count of 8 therefore keeps the first seven others, and a count of 1 leaves Robin alone.
    // Children without a Contestant are not touched.
    for (SceneObject* child : field->Children())
        if (child->GetComponent<Contestants::Contestant>())
            child->SetActive(child->name == "Robin" || shown++ < count - 1);
}

void TournamentScreensPreview::Play() {
    const Handle<MenuTournamentSearching> searching = MenuTournamentSearching::Instance();
    const Handle<MenuTournamentRemaining> remaining = MenuTournamentRemaining::Instance();
    const Handle<MenuHideTournoisContestant> veil = MenuHideTournoisContestant::Instance();
    const Handle<MenuTournamentVictory> victory = MenuTournamentVictory::Instance();
    const Handle<MenuTournamentClaimPrize> prize = MenuTournamentClaimPrize::Instance();
    const Handle<MenuTournamentTicket> ticket = MenuTournamentTicket::Instance();
    const TournamentList& list = TournamentManager::Instance()->TournamentList();
    const int half = fieldSize / 2;

    // Called again from the last step of the sequence before, which then runs out.
    sequence = TaskSequence(this);
    // The steps run after Play has returned, so they capture handles and numbers by value.
    sequence.AddTask([this, searching] {
        ShowContestants(1);
        searching->Show();
        searching->UpdateSearch(1, fieldSize);
    });
    // Starts at 2 because the step above already shows the first contestant. A field of 16 takes
    // 15 waits of 0.2 s, 3 s in all.
    for (int i = 2; i <= fieldSize; ++i)
        sequence.AddWait(spawnSeconds).AddTask([this, searching, i] {
            ShowContestants(i);
            searching->UpdateSearch(i, fieldSize);
        });
    sequence.AddWait(0.5f).AddTask([searching] { searching->SetModeCompleted(0.5f); });
    Tap(sequence, searching);

    sequence.AddTask([this, remaining, half] {
        remaining->Show();
        remaining->SetRemainingCount(fieldSize, half, countSeconds);
        ShowContestants(half);
    });
    // The wait starts along with the count, so 3.5 s against 3 s leaves the final number standing
    // for half a second before the tap is offered.
    sequence.AddWait(walkOffSeconds).AddTask([remaining] { remaining->DisplayTapToContinue(); });
    Tap(sequence, remaining);

    // The veil is shown first, so that its clone can take over the layer before the main camera
    // gives it up. The step ends when the image has faded.
    sequence.AddTaskCondition([veil](TaskCondition& step) {
        veil->Show();
        if (const Handle<VorlaCamera> camera = VorlaCamera::Existing())
            camera->RemoveManagedCullingMask({veil->RenderLayer()});
        veil->HideRawImage(veilSeconds, step.Condition());
    });
    // The main camera gets the layer back only after the hide is complete, and the whole field
    // returns for the screens that follow.
    sequence.AddTaskCondition([veil](TaskCondition& step) { veil->Hide(step.Condition()); }).AddTask([this] {
        if (const Handle<VorlaCamera> camera = VorlaCamera::Existing())
            camera->AddManagedCullingMask({MenuHideTournoisContestant::Instance()->RenderLayer()});
        ShowContestants(fieldSize);
    });

    sequence.AddTask([victory] { victory->Show(); });
    Tap(sequence, victory);

    // The list entry is copied into the step while the sequence is built. Data and callback are
    // set before Show, so the prize is ready when its buttons appear.
    sequence.AddTaskCondition([prize, won = list.GetTournamentData(tournamentNum)](TaskCondition& step) {
        prize->SetTournamentData(won);
        prize->SetOnFinishCallback(step.Condition());
        prize->Show();
    });
    sequence.AddTaskCondition([prize](TaskCondition& step) { prize->Hide(step.Condition()); });

    sequence.AddTaskCondition([ticket, next = list.GetTournamentData(tournamentNum + 1)](TaskCondition& step) {
        ticket->SetTournamentData(next);
        ticket->SetOnFinishCallback(step.Condition());
        ticket->Show();
    });
    sequence.AddTaskCondition([ticket](TaskCondition& step) { ticket->Hide(step.Condition()); });
    sequence.AddTask([this] { Play(); }).Start();
}

} // namespace topsix
