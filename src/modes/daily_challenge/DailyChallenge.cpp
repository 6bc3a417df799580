/*
 * Runs the build of the level as one timed task sequence: rooms first, then the navigation mesh,
 * then the crowd, and last the question screen and the fading, after which the caller's callback
 * is invoked. The order matters, because the crowd takes its start points from the first entry of
 * the finished room list. Who is still in the game is not stored on the contestants but derived by
 * comparing the list of opponents with the list of those playing. Unloading stops the state
 * machine and the sequence before the screen and the fading are dealt with.
 */
#include "modes/daily_challenge/DailyChallenge.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Checker.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/navigation/NavigationSurface.h"
#include "framework/cameras/ManagedCamera.h"
#include "framework/localization/Localization.h"
#include "framework/localization/elements/ElementKinds.h"
#include "framework/localization/elements/ElementString.h"
#include "framework/ui/widgets/LoadingBar.h"
#include "match/questions/Questions.h"
#include "modes/daily_challenge/Contestant.h"
#include "modes/daily_challenge/Room.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeEntry.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeQuestion.h"

#include <algorithm>
#include <fmt/core.h>

// The level's making: the rooms in a row that climbs towards the treasure, the ground they share, the crowd, and
// the question screen over it all. Nothing of it is kept: the next load draws everything again.

namespace topsix {
namespace {

/// Unscaled seconds between the stages of the build, so that the loading bar is seen to move.
constexpr float buildStepSeconds = 0.25f;
constexpr int doorCount = 3;
/// Render layers are bits of a mask.
constexpr int layerCount = 32;

// Without a loading screen, or with one that has no bar, this does nothing and the build goes on.
// It sets only the target, so the bar's own progress is not touched here.
void SetLoadingTarget(float target) {
    const Handle<MenuDailyChallengeLoading> loading = MenuDailyChallengeLoading::Instance();
    if (loading && loading->LoadingBar())
        loading->LoadingBar()->progressionTarget = target;
}

bool Contains(const std::vector<Handle<DailyChallenges::Contestant>>& list,
              const Handle<DailyChallenges::Contestant>& contestant) {
    return std::ranges::find(list, contestant) != list.end();
}

} // namespace

// Fills in what the bank's answer knows. The rank and the two values for the computer contestants
// stay as they were, since those have their own setters.
void DailyChallenge::Answer::Initialize(const topsix::Answer& answer, int index, Handle<topsix::Door> doorOf) {
    value = answer.answer;
    buttonIndex = index;
    door = std::move(doorOf);
    // An answer worth nothing still draws a few of the crowd, and no share is ever zero.
    percent = answer.points > 0 ? answer.points : Random::Global().Range(1, 5);
}

void DailyChallenge::OnLoaded() {
    SceneLevel::OnLoaded();
    stateMachine.emplace(this, States::NotStarted);
}

// The state machine exists only once OnLoaded has run, hence the test before it is destroyed. The
// sequence has to go as well, because its waiting tasks hold a bare pointer to this level and
// would otherwise build into one that is being taken down.
void DailyChallenge::OnUnload() {
    SceneLevel::OnUnload();
    if (stateMachine)
        stateMachine->Destroy();
    sequence.Destroy();
    // Left in the middle of a room, the screen still holds the room's answers.
    if (const Handle<MenuDailyChallengeQuestion> question = MenuDailyChallengeQuestion::Instance()) {
        question->ClearAnswers();
        if (question->IsShownOrAlmost())
            question->Hide();
    }
    TakeDownFading();
}

// Each stage raises the bar's target before it starts its work, through 0.1, 0.25, 0.5, 0.75 and
// 1, and the waits between the stages leave frames for the bar to be drawn. The callback is the
// last task, so whoever waits for it finds the rooms, the crowd and the question screen already
// there.
void DailyChallenge::DailyChallengeLoading(Callback<> callback) {
    SetLoadingTarget(0.1f);
    sequence = TaskSequence(this);
    sequence.AddWait(buildStepSeconds)
        .AddTask([this] {
            SetLoadingTarget(0.25f);
            BuildRooms();
        })
        .AddWait(buildStepSeconds)
        .AddTask([this] {
            SetLoadingTarget(0.5f);
            BuildNavigation();
        })
        .AddWait(buildStepSeconds)
        .AddTask([this] {
            SetLoadingTarget(0.75f);
            PlaceCrowd();
        })
        .AddWait(buildStepSeconds)
        .AddTask([this] {
            SetLoadingTarget(1);
            if (const Handle<MenuDailyChallengeQuestion> question = MenuDailyChallengeQuestion::Instance())
                question->Show();
            SetUpFading();
        })
        .AddTask(std::move(callback))
        .Start();
}

// Makes one room more than there are difficulties. With four of them, a size of 20 and a height of
// -2, j = 0 gives Room4, the treasure room, at the origin, and j = 4 gives Room0, the beginning,
// at height -8 and depth -80. With no difficulties only the treasure room is made, since j = 0 is
// tested before i.
void DailyChallenge::BuildRooms() {
    // Built from the treasure backward: each room lies one step lower and farther than the one after it.
    const int count = static_cast<int>(questionDifficulties.size());
    rooms.clear();
    for (int j = 0, i = count; j <= count; ++j, --i) {
        SceneObject* copy = defaultRoom->GetObject()->Copy(GetObject());
        copy->name = fmt::format("Room{}", count - j);
        copy->SetActive(true);
        copy->SetPosition(Vec3(0, roomHeightDown * static_cast<float>(j), -roomSize * static_cast<float>(j)));
        Room& room = *copy->GetComponent<Room>();
        const Room::RoomTypes type = j == 0   ? Room::RoomTypes::Victory
                                     : i != 0 ? Room::RoomTypes::Default
                                              : Room::RoomTypes::Beginning;
        // The room is handed the address of the element in questionDifficulties, not a copy, and
        // null for the treasure room, whose i equals count and would lie past the end.
        room.Initialize(type, i < count ? &questionDifficulties[i] : nullptr);
        room.SetLayer(renderLayerRoomDisabled);
        rooms.emplace_back(&room);
    }
    // Turns building order into play order, so that rooms[i] is the room named Room i and was
    // given difficulty i. PlaceCrowd relies on this when it takes rooms.at(0), and the next line
    // when it takes the last room for the treasure.
    std::ranges::reverse(rooms);
    if (const Handle<ManagedCamera>& treasure = rooms.back()->TreasureCamera())
        treasure->Transition(0);
}

void DailyChallenge::BuildNavigation() {
    if (navMeshSurface)
        navMeshSurface->Build();
}

// Walking contestantOpponents rather than contestantPlayings leaves the player out and keeps the
// opponents' order. An opponent listed twice is returned once.
std::vector<Handle<DailyChallenges::Contestant>> DailyChallenge::ContestantOpponentPlayings() const {
    std::vector<Handle<DailyChallenges::Contestant>> playing;
    for (const Handle<DailyChallenges::Contestant>& opponent : contestantOpponents)
        if (Contains(contestantPlayings, opponent) && !Contains(playing, opponent))
            playing.push_back(opponent);
    return playing;
}

std::vector<Handle<DailyChallenges::Contestant>> DailyChallenge::ContestantOpponentDeads() const {
    std::vector<Handle<DailyChallenges::Contestant>> dead;
    for (const Handle<DailyChallenges::Contestant>& opponent : contestantOpponents)
        if (!Contains(contestantPlayings, opponent))
            dead.push_back(opponent);
    return dead;
}

// The index counts UTF-16 units, not bytes, so a Cyrillic letter, which takes two bytes in UTF-8,
// is still cut out whole: index 1 of "АБВ" gives "Б". Each letter must therefore fit in one unit.
// An index out of range, or no letters at all, gives an empty string.
std::string DailyChallenge::LetterAtIndex(int index) const {
    const std::u16string letters = lettersElementString ? ToUtf16(lettersElementString->GetCurrent()) : u"";
    if (index < 0 || index >= static_cast<int>(letters.size()))
        return {};
    return ToUtf8(std::u16string_view(letters).substr(index, 1));
}

// Replaces the whole list, so iterators into the old one, got through ContestantPlayings, must not
// be used afterwards.
void DailyChallenge::UpdateContestantPlayings(std::vector<Handle<DailyChallenges::Contestant>> list) {
    contestantPlayings = std::move(list);
}

void DailyChallenge::Check(const Checker& check) const {
    check.That(answerColors.size() == doorCount, answerColors, "three colours, for doors A, B and C");
    for (const int layer :
         {renderLayerRoomEnabled, renderLayerRoomDisabled, renderLayerRoomSelect, renderLayerRoomUnselect})
        check.That(layer >= 0 && layer < layerCount, renderLayerRoomEnabled, "render layers from 0 to 31");
    check.Required(defaultRoom);
    check.Required(defaultContestant);
    check.Required(navMeshSurface);
    check.Required(lettersElementString);
    // Every locale is tested, not just the current one. The element's text number i belongs to
    // locale number i, and its length is counted in UTF-16 units, as in LetterAtIndex. More than
    // three letters are accepted.
    const Ref<Localization> localization = Assets::Load<Localization>(Localization::filename);
    const std::vector<Ref<Locale>>& locales = localization->Locales();
    for (int i = 0; i < static_cast<int>(locales.size()); ++i)
        check.That(ToUtf16(lettersElementString->Get(i)).size() >= doorCount, lettersElementString,
                   fmt::format("a letter for each of the three doors in {}", locales[i]->Folder()));
}

} // namespace topsix
