/*
 * Moves a run forward through the state machine and one task sequence. PlayIntro enters the Intro
 * state, whose sequence ends by entering Game, and that state plays the current room.
 * ContinueToNextStep then decides by the survivors' list: without the player it shows the retry
 * screen, otherwise it advances currentRoom, walks the crowd over and plays the next room itself.
 * The intro and the room change share the member sequence, so starting one replaces the other.
 */
#include "framework/cameras/ManagedCamera.h"
#include "framework/core/extensions/Lists.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/intros/MenuTransition.h"
#include "modes/daily_challenge/Contestant.h"
#include "modes/daily_challenge/DailyChallenge.h"
#include "modes/daily_challenge/DailyChallengeCameras.h"
#include "modes/daily_challenge/DailyChallengeData.h"
#include "modes/daily_challenge/Door.h"
#include "modes/daily_challenge/Room.h"
#include "modes/daily_challenge/Treasure.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeEntry.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeResults.h"
#include "platform/Log.h"

#include <algorithm>

// One run: the flight over the treasure down to the first room, then room after room while the player is among the
// survivors. Out, the player may start again for a video or go home; the flows that outlive the level belong to its
// data, which stays for the whole game.

namespace topsix {
namespace {

// Unscaled seconds of the intro's flight.
constexpr float treasureWait = 0.25f, furtherBlend = 1.5f, furtherHold = 2.5f, overviewBlend = 0.5f,
                overviewHold = 0.4f, blendPerRoom = 0.3f, beforeGame = 1;
// Moving on to the next room.
constexpr float nextRoomSelect = 0.25f, cameraDelay = 0.5f, nextRoomBlend = 1.5f, leaveDelay = 1, leaveFade = 2;
// Out.
constexpr float doorCameraBlend = 1, arrowFade = 0.5f;

// For the flows that take the level down or load it again, and so cannot be owned by the level.
DailyChallengeData& Data() {
    return *Settings::Instance()->dailyChallengeData;
}

bool Contains(const std::vector<Handle<DailyChallenges::Contestant>>& list,
              const Handle<DailyChallenges::Contestant>& contestant) {
    return std::ranges::find(list, contestant) != list.end();
}

} // namespace

void DailyChallenge::PlayIntro() {
    if (stateMachine)
        stateMachine->SetState(States::Intro);
}

// The start is counted and saved before the flight, so a run left during the intro still counts as
// started. There must be at least one room, as the first and the last are read directly.
void DailyChallenge::Intro_Start() {
    Game::Player().IncrementNumberOfDailyChallengeStarted(1);
    Game::Player().Save();
    const Handle<Room> first = rooms.front(), last = rooms.back();
    // The flight back grows with the number of rooms: six rooms give 0.3 * 6 = 1.8 seconds.
    const float flight = blendPerRoom * static_cast<float>(rooms.size());
    sequence = TaskSequence(this);
    // A wait runs from the start of the blend before it, not from its end. The 2.5 second hold
    // after the 1.5 second blend leaves the camera still for one second, while the 0.4 second hold
    // after the 0.5 second blend lets the flight begin 0.1 second early.
    sequence
        .AddTask([last] {
            if (last->Treasure())
                last->Treasure()->Pop();
        })
        .AddWait(treasureWait)
        .AddTask([last] { last->TreasureFurtherCamera()->Transition(furtherBlend); })
        .AddWait(furtherHold)
        .AddTask([last] { last->RoomCamera()->Transition(overviewBlend); })
        .AddWait(overviewHold)
        .AddTaskCondition([first, flight](TaskCondition& step) {
            // The step's condition goes to the transition, so the sequence moves on when the
            // camera has arrived. The room is selected at the start of the flight and is ready by
            // then.
            first->MainRoomCamera()->Transition(flight, step.Condition());
            first->SelectRoom(0);
        })
        .AddWait(beforeGame)
        .AddTask([this] {
            PlayFadingIntro();
            stateMachine->SetState(States::Game);
        })
        .Start();
}

// Serves the room that follows the intro; later rooms are played from the sequence in
// ContinueToNextStep, which does not enter this state again.
void DailyChallenge::Game_Start() {
    rooms[currentRoom]->PlayRoom();
}

// Looks one past currentRoom, so it has to be called before the index moves on. In the last room
// it does nothing.
void DailyChallenge::SelectNextRoom() {
    if (currentRoom + 1 < static_cast<int>(rooms.size()))
        rooms[currentRoom + 1]->SelectRoom(nextRoomSelect);
}

// Without a player, a door or a place to give, the player stays where they are and keeps the point
// they had.
void DailyChallenge::MovePlayer(const Answer& answer) {
    if (!contestantPlayer || !answer.door)
        return;
    Door::ContestantPoint* point = answer.door->GetFreePoint();
    if (!point)
        return;
    // The choice counts by the point held, from now, wherever the walk has got to.
    contestantPlayer->SetOnContestantPoint(point);
    // The walk's callback holds its own handle and not the level, and tests it, because the
    // contestant may be gone when the walk ends.
    const Handle<DailyChallenges::Contestant> player = contestantPlayer;
    contestantPlayer->MoveTo(point->Position(), false, [player] {
        if (player)
            player->LookAtCamera();
    });
}

void DailyChallenge::ContinueToNextStep() {
    // The survivors' list must be up to date before this call. The player's absence from it ends
    // the run, with currentRoom still at the room that was lost.
    if (!Contains(contestantPlayings, contestantPlayer)) {
        Game::Player().IncrementNumberOfDailyChallengeCompletedLose(1);
        Game::Player().Save();
        const Handle<Door> door = rooms[currentRoom]->PlayerDoor();
        if (door && door->CameraDoor())
            door->CameraDoor()->Transition(doorCameraBlend);
        if (contestantPlayer)
            contestantPlayer->HideArrow(arrowFade);
        if (const Handle<MenuDailyChallengeRetry> retry = MenuDailyChallengeRetry::Instance()) {
            retry->Show();
            // A player with a door chose wrongly; one without a door gave no answer in time, and
            // there is no door camera to blend to either.
            retry->SetMode(door ? MenuDailyChallengeRetry::Modes::Eliminated
                                : MenuDailyChallengeRetry::Modes::AnswerFaster);
            retry->SetOnFinishCallback({this, &DailyChallenge::RetryDecision});
        }
        return;
    }
    SelectNextRoom();
    // After the last room there is nowhere to walk to, so the index stays inside the list.
    if (currentRoom >= static_cast<int>(rooms.size()) - 1)
        return;
    const Handle<Room> previous = rooms[currentRoom];
    // The index moves at once, before the walk: from room 1, previous is rooms[1] and next is
    // rooms[2].
    const Handle<Room> next = rooms[++currentRoom];
    sequence = TaskSequence(this);
    sequence
        .AddTask([this, next] {
            std::vector<Vec3> points = next->Points();
            Shuffle(points);
            // An empty list has to stop here, since the places are dealt out below with a
            // remainder by its size. With 5 places and 7 survivors, the sixth and seventh get
            // places 0 and 1.
            if (points.empty())
                return Log::Error("The room {} has no place for the crowd", next->GetObject()->name);
            const bool treasureRoom = next->RoomType() == Room::RoomTypes::Victory;
            const Vec3 treasure = treasureRoom && next->Treasure() ? next->Treasure()->GetObject()->Position() : Vec3();
            // More survivors than places share them rather than stopping the run.
            for (std::size_t i = 0; i < contestantPlayings.size(); ++i) {
                const Handle<DailyChallenges::Contestant>& contestant = contestantPlayings[i];
                if (!contestant)
                    continue;
                // Frees the point at the old door; places in the next room are plain positions
                // that nobody holds.
                contestant->SetOnContestantPoint(nullptr);
                contestant->MoveTo(points[i % points.size()], true, [contestant, treasureRoom, treasure] {
                    if (!contestant)
                        return;
                    Vec3 facing = axisForward;
                    if (treasureRoom) {
                        facing = treasure - contestant->GetObject()->Position();
                        // Dropping the height keeps the contestants upright when the treasure
                        // stands higher or lower than they do.
                        facing.y = 0;
                    }
                    contestant->LookAt(facing);
                });
            }
        })
        .AddWait(cameraDelay)
        .AddTask([next] { next->MainRoomCamera()->Transition(nextRoomBlend); })
        .AddWait(leaveDelay)
        .AddTask([this, previous, next] {
            // Comes 1.5 seconds after the walk began, when the 1.5 second camera blend has half a
            // second left, so the old room fades while the new one starts.
            previous->UnSelectRoom(*next, leaveFade);
            Log::Info("previousRoom.DeadOpponents()");
            for (const Handle<DailyChallenges::Contestant>& dead : previous->DeadOpponents()) {
                if (!dead)
                    continue;
                // The fallen opponents move to the layer of the room left behind and become its
                // children, keeping their place in the world, so they fade and go with it.
                dead->SetLayer(renderLayerRoomUnselect);
                dead->Stop();
                dead->GetObject()->SetParent(previous->GetObject(), SceneObject::Keep::World);
            }
            next->PlayRoom();
        })
        .Start();
}

void DailyChallenge::RetryDecision(bool retry) {
    if (const Handle<MenuDailyChallengeRetry> screen = MenuDailyChallengeRetry::Instance())
        screen->Hide();
    if (retry)
        Data().ReloadDailyChallenge();
    else
        GoBackHomeMenu();
}

void DailyChallenge::GoBackHomeMenu() {
    DailyChallengeData& data = Data();
    // The level goes during this, so the flow is the data's.
    TaskSequence home(&data);
    // The unloading waits until the cover is fully shown. If it is already up, this step is left
    // out.
    if (const Handle<MenuTransition> cover = MenuTransition::Instance(); cover && !cover->IsDisplayed())
        home.AddTaskCondition([cover](TaskCondition& step) { cover->Show(step.Condition()); });
    home.AddTaskCondition([&data](TaskCondition& step) { data.UnloadDailyChallenge(true, step.Condition()); })
        .AddTask([] {
            if (const Handle<MenuTransition> cover = MenuTransition::Instance())
                cover->Hide();
        })
        .Start();
}

} // namespace topsix
