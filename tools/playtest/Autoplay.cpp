#include "Autoplay.h"

#include "Failure.h"
#include "GameView.h"
#include "Paths.h"
#include "Sight.h"
#include "Typist.h"
#include "engine/assets/Type.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/scene/Scene.h"
#include "engine/text/Unicode.h"
#include "engine/ui/pointers/Reach.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "framework/localization/elements/ElementString.h"
#include "input/keyboards/ui/Key.h"
#include "input/keyboards/ui/UiKeyboard.h"
#include "match/game/Settings.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/Round.h"
#include "match/questions/Questions.h"
#include "meta/collections/sceneries/SceneryManager.h"
#include "meta/collections/skins/SkinManager.h"
#include "meta/screens/home/MenuHome.h"
#include "meta/screens/shop/MenuShop.h"
#include "meta/screens/shop/SkinButton.h"
#include "modes/daily_challenge/screens/DailyChallengeButton.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeEntry.h"
#include "services/ads/VorlaAdvertisement.h"
#include "services/vendors/max/HouseAdCard.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace topsix::playtest {
namespace {

using Names = std::span<const std::string_view>;

/// Buttons by the method they call, in the order in which they are taken; within a row the first that is shown
/// wins. Videos are taken only when the goal says so, and declined once there is none left to take.
constexpr std::string_view onwardList[]{
    "ButtonContinue",     "ButtonJoin",   "ButtonPlay", "ButtonTap", "ButtonSkipVictoryAnimation",
    "ButtonHideTutoSkip", "ButtonConfirm"};
constexpr std::string_view freeList[]{"ButtonYesFree", "ButtonBuzzerFree"};
constexpr std::string_view paidByVideoList[]{"ButtonYes", "ButtonMultiplicator", "ButtonBuzzer",      "ButtonRewarded",
                                             "ButtonBuy", "ButtonMoreKey",       "ButtonPlayRewarded"};
/// Before all others when the goal is a screen of the daily challenge: the home's way into it.
constexpr std::string_view dailyList[]{"ButtonDailyChallenge"};
constexpr std::string_view decliningList[]{"ButtonNo", "ButtonNoMultiplicator", "ButtonSkip", "ButtonCancel"};
/// Last of all: leaving a room or the shop, and opening its chests while there is nothing else to do.
constexpr std::string_view leavingList[]{"ButtonClose", "ButtonOpen", "ButtonBack"};

/// Words that no board holds.
constexpr std::array wrongGuesses{"zebra crossing", "lighthouse", "trombone", "volcano", "marmalade"};
/// What a player takes to think of the next answer, winning and losing.
constexpr float quickestThought = 0.8f, slowestQuickThought = 2.f;
constexpr float slowestThought = 6.f;
constexpr float longestIdleSeconds = 90;
constexpr int framesBetweenLooks = 6;
/// How long a trip through the shop waits for the next video to load, as a player waits out the clock on a video's
/// button; where none comes in that time, the offers are tapped all the same and grant nothing.
constexpr float longestVideoLoad = 15;
/// Owning all takes as long as so many screens' coming.
constexpr float ownedPatience = 6;

/// The method that a tap on the object calls, when it is a button bound in its asset.
std::string_view Action(SceneObject& object) {
    const Button* button = object.GetComponent<Button>();
    if (!button)
        return {};
    for (const CallbackList::Binding& binding : button->onClick.Bindings())
        if (binding.method)
            return binding.method->name;
    return {};
}

/// A video on the screen is watched to its end before it is closed.
bool VideoPlaying() {
    return std::ranges::any_of(Scenes::FindAll<HouseAdCard>(),
                               [](const HouseAdCard* card) { return card->Remaining() > 0; });
}

bool IsDailyChallengeGoal(const AutoplayGoal& goal) {
    return goal.screen.find("DailyChallenge") != std::string::npos;
}

/// The door of the daily challenge to choose, by its answer button: the most popular to win, another to lose. Once
/// the wanted one is chosen, and while the buttons are blocked, none.
std::optional<std::optional<Vec2>> ChooseDoor(const std::vector<Tappable>& targets, const AutoplayGoal& goal) {
    bool offered = false;
    for (const Tappable& target : targets)
        if (const DailyChallengeButton* door = target.object->GetComponentInParents<DailyChallengeButton>()) {
            offered = true;
            if (door->goodAnswer == goal.win)
                return target.point;
        }
    if (offered)
        return std::optional<Vec2>();
    return std::nullopt;
}

/// While the daily challenge is the goal, the home's bracket and the entry panel's close button: the home waits for
/// its door button to pop in, and the panel for its play buttons.
bool LeadsAway(const Tappable& target, const AutoplayGoal& goal) {
    if (!IsDailyChallengeGoal(goal))
        return false;
    const std::string_view action = Action(*target.object);
    return (action == "ButtonJoin" && target.object->GetComponentInParents<MenuHome>()) ||
           (action == "ButtonClose" && target.object->GetComponentInParents<MenuDailyChallengeLoading>());
}

/// The shop's back button is the only one taken, and not while a trip through the shop is under way.
bool Skipped(const Tappable& target, const AutoplayGoal& goal, bool shopping) {
    if (Action(*target.object) != "ButtonBack")
        return LeadsAway(target, goal);
    return shopping || !target.object->GetComponentInParents<MenuShop>();
}

/// An open list covers the way out of its screen; a tap on the option that it shows already closes it and changes
/// nothing.
const Tappable* OpenListChoice(const std::vector<Tappable>& targets) {
    for (const Tappable& target : targets) {
        const Dropdown* list = target.object->GetComponentInParents<Dropdown>();
        if (!list || !list->IsOpen() || !target.object->GetComponent<Toggle>())
            continue;
        const auto shown = static_cast<std::size_t>(list->Value());
        if (shown < list->Options().size() && target.object->name == list->Options()[shown])
            return &target;
    }
    return nullptr;
}

/// Where to tap to go on or to answer what is asked; nowhere while the screen asks nothing.
std::optional<Vec2> Choose(const std::vector<Tappable>& targets, const AutoplayGoal& goal, bool shopping) {
    if (const std::optional<std::optional<Vec2>> door = ChooseDoor(targets, goal))
        return *door;
    for (const Names names :
         {IsDailyChallengeGoal(goal) ? Names(dailyList) : Names(), Names(onwardList), Names(freeList),
          goal.videos ? Names(paidByVideoList) : Names(), Names(decliningList), Names(leavingList)})
        for (const std::string_view name : names)
            for (const Tappable& target : targets)
                if (Action(*target.object) == name && !Skipped(target, goal, shopping))
                    return target.point;
    if (const Tappable* choice = OpenListChoice(targets))
        return choice->point;
    // The hint that was granted before the match.
    if (goal.win)
        for (const Tappable& target : targets)
            if (Action(*target.object) == "ButtonHint")
                return target.point;
    return std::nullopt;
}

bool KeysShown() {
    return std::ranges::any_of(
        Tappables(), [](const Tappable& target) { return target.object->GetComponent<UiKeyboards::Key>() != nullptr; });
}

/// Open, and not covered by anything.
bool KeyboardOpen() {
    return std::ranges::any_of(Scenes::FindAll<UiKeyboards::UiKeyboard>(), &UiKeyboards::UiKeyboard::IsOpened) &&
           KeysShown();
}

/// The round that takes answers now, if any.
Matches::Round* RoundInPlay() {
    const Handle<Matches::MatchManager> manager = Matches::MatchManager::Existing();
    Matches::Match* match = manager ? manager->CurrentMatch() : nullptr;
    Matches::Round* round = match ? match->Round() : nullptr;
    if (!round || round->State() != Matches::RoundStates::Game || !round->Question() || !KeyboardOpen())
        return nullptr;
    return round;
}

/// Letters and spaces only, which every layout types.
bool IsTypeable(std::string_view text) {
    const std::u16string letters = ToUtf16(text);
    return !letters.empty() && std::ranges::none_of(letters, [](char16_t letter) {
        return letter < 0x80 && letter != u' ' && !(letter >= u'a' && letter <= u'z') &&
               !(letter >= u'A' && letter <= u'Z');
    });
}

/// A board answer still to be found, in one of its typeable spellings; empty when none is left.
std::string RightAnswer(const Questions& question, Random& random) {
    std::vector<std::string> open;
    const std::size_t board = std::min<std::size_t>(Questions::slotCount, question.answers.size());
    for (std::size_t i = 0; i < board; ++i) {
        const Answer& answer = question.answers[i];
        if (question.CheckAlreadyDone(answer))
            continue;
        std::vector<std::string> spellings{answer.answer};
        spellings.insert(spellings.end(), answer.allAnswers.begin(), answer.allAnswers.end());
        std::erase_if(spellings, [](const std::string& each) { return !IsTypeable(each); });
        if (!spellings.empty())
            open.push_back(spellings[random.Range(0, static_cast<int>(spellings.size()))]);
    }
    return open.empty() ? std::string() : open[random.Range(0, static_cast<int>(open.size()))];
}

std::string Guess(const Questions& question, bool win, Random& random) {
    std::string guess = win ? RightAnswer(question, random) : std::string();
    if (guess.empty())
        guess = wrongGuesses[random.Range(0, static_cast<int>(wrongGuesses.size()))];
    // Where the keys have no Latin letters, the language's own "don't know" loses as well.
    if (!win && !KeyboardTypes(Unicode::ToUpper(guess)))
        guess = Settings::Instance()->idk->GetCurrent();
    return guess;
}

bool Arrived(const std::string& screen) {
    const SceneObject* shown = FindScreen(screen);
    return shown && !IsInTransition(*shown) && IsInputFree();
}

/// Types one answer after a moment's thought; false when the round had moved on meanwhile.
bool Answer(Device& device, Matches::Round& round, const AutoplayGoal& goal, Random& random) {
    device.Wait(goal.win ? random.Range(quickestThought, slowestQuickThought)
                         : random.Range(slowestQuickThought, slowestThought));
    if (RoundInPlay() != &round)
        return false;
    // The keyboards show capitals. The round may end while a word is typed.
    const std::u16string guess = ToUtf16(Unicode::ToUpper(Guess(*round.Question(), goal.win, random)));
    for (std::size_t i = 0; i < guess.size(); ++i) {
        if (RoundInPlay() != &round)
            return true;
        const std::size_t length = (guess[i] & 0xFC00) == 0xD800 ? 2 : 1;
        TypeOnKeyboard(device, ToUtf8(guess.substr(i, length)));
        i += length - 1;
    }
    if (RoundInPlay() == &round)
        device.Press(platform::KeyEvent::Key::Return);
    return true;
}

/// Every skin and every set.
bool AllOwned() {
    const Handle<SkinManager> skins = SkinManager::Existing();
    const Handle<SceneryManager> sceneries = SceneryManager::Existing();
    if (!skins || !skins->GetSkinLibrary() || !sceneries || !sceneries->GetSceneryLibrary())
        return false;
    return std::ranges::all_of(skins->GetSkinLibrary()->elements, &Skin::IsOwned) &&
           std::ranges::all_of(sceneries->GetSceneryLibrary()->elements, &SceneryLibraryElement::IsOwned);
}

/// One stay at the home, with its trip to the shop: the home's own video offers, then in the shop each page of skins
/// and of studios, buying and taking what is there, and back. Each video is asked for once, since one may not come.
struct Errand {
    bool due = true;
    bool onStudios = false;
    /// The pages of the tab in front that were looked at, and the swipes made there. The carousel may open on any
    /// page and jump to another, as after a purchase, so the pages are told by their index rather than counted.
    std::vector<int> pagesSeen;
    int swipes = 0;
    /// Since when no video has been ready to play, while the trip waits for one.
    std::optional<double> videoAwaitedSince;
    /// The offers taken: the button's method, and for a skin or a studio's page which one.
    std::vector<std::string> taken;

    /// True the first time only.
    bool Once(std::string offer) {
        if (std::ranges::find(taken, offer) != taken.end())
            return false;
        taken.push_back(std::move(offer));
        return true;
    }
};

const Tappable* Find(const std::vector<Tappable>& targets, std::string_view action) {
    const auto found =
        std::ranges::find_if(targets, [action](const Tappable& target) { return Action(*target.object) == action; });
    return found == targets.end() ? nullptr : &*found;
}

bool AnyUnownedDefault() {
    const Handle<SkinManager> skins = SkinManager::Existing();
    return skins && std::ranges::any_of(skins->GetSkinLibrary()->elements, [](const Ref<Skin>& skin) {
               return !skin->IsOwned() && skin->SkinType() == SkinTypes::Default;
           });
}

/// Swipes the carousel towards a page not yet looked at; false when all were seen, or when the swipes run out on a
/// carousel that does not turn.
bool TurnPage(Device& device, ScrollSnap& carousel, Errand& errand) {
    const int current = carousel.CurrentIndex();
    if (std::ranges::find(errand.pagesSeen, current) == errand.pagesSeen.end())
        errand.pagesSeen.push_back(current);
    std::optional<int> unseen;
    for (int index = 0; index <= carousel.CalculateMaxIndex() && !unseen; ++index)
        if (std::ranges::find(errand.pagesSeen, index) == errand.pagesSeen.end())
            unseen = index;
    if (!unseen || errand.swipes > 2 * carousel.CalculateMaxIndex())
        return false;
    const Reach reach = Reach::ForDrag(*carousel.GetObject());
    if (!reach.point)
        return false;
    // A swipe to the left shows the next page, to the right the one before.
    const float width = static_cast<float>(App().Display().width) * 0.6f * (*unseen > current ? 1.f : -1.f);
    device.Drag(*reach.point + Vec2{width / 2, 0}, *reach.point - Vec2{width / 2, 0});
    ++errand.swipes;
    return true;
}

/// True while the trip waits for a video to load: a video just watched leaves the next offer without one for a
/// moment, and an offer taken then grants nothing.
bool AwaitVideo(Errand& errand) {
    const Handle<VorlaAdvertisement> ads = VorlaAdvertisement::Instance();
    if (!ads || ads->IsRewardedReady()) {
        errand.videoAwaitedSince.reset();
        return false;
    }
    if (!errand.videoAwaitedSince)
        errand.videoAwaitedSince = Time::UnscaledNow();
    return Time::UnscaledNow() - *errand.videoAwaitedSince < longestVideoLoad;
}

/// The shop's part of a stay at the home; false when it has nothing to do now.
bool Shop(Device& device, Errand& errand, const AutoplayGoal& goal) {
    if (!goal.shop || !errand.due)
        return false;
    const std::vector<Tappable> targets = Tappables();
    const auto tap = [&device](const Tappable* target) {
        if (target)
            device.Tap(target->point);
        return target != nullptr;
    };
    const SceneObject* shopScreen = FindScreen("MenuShop");
    if (!shopScreen || !Arrived("MenuShop")) {
        // At the home: its offers first, then the shop.
        if (!Arrived("MenuHome") || !Find(targets, "ButtonShop"))
            return false;
        if (goal.videos && AwaitVideo(errand))
            return true;
        if (goal.videos)
            for (const std::string_view offer : {"ButtonRewardedSkin", "ButtonRewardedPuzzle"})
                if (const Tappable* target = Find(targets, offer); target && errand.Once(std::string(offer)))
                    return tap(target);
        return tap(Find(targets, "ButtonShop"));
    }
    // The tab in front takes no tap; where neither does, something covers the shop.
    const auto tab = [&targets](std::string_view name) -> const Tappable* {
        const auto found =
            std::ranges::find_if(targets, [name](const Tappable& target) { return target.object->name == name; });
        return found == targets.end() ? nullptr : &*found;
    };
    const Tappable* studiosTab = tab("StudiosTab");
    if (!studiosTab && !tab("SkinsTab"))
        return false;
    if (!studiosTab && !std::exchange(errand.onStudios, true)) {
        errand.pagesSeen.clear();
        errand.swipes = 0;
    }
    const MenuShop* shop = shopScreen->GetComponent<MenuShop>();
    ScrollSnap* carousel = (errand.onStudios ? shop->PuzzleScrollSnap() : shop->SkinScrollSnap()).Get();
    if (!carousel || carousel->IsLerping())
        return false;
    if (goal.videos && AwaitVideo(errand))
        return true;
    if (!errand.onStudios) {
        if (tap(Find(targets, "ButtonSkinBuyRandom")))
            return true;
        if (goal.videos) {
            for (const Tappable& target : targets)
                if (const SkinButton* button = target.object->GetComponent<SkinButton>())
                    if (button->GetSkin() && !button->GetSkin()->IsOwned() &&
                        button->GetSkin()->SkinType() == SkinTypes::RewardedShop &&
                        errand.Once(button->GetSkin()->guid))
                        return tap(&target);
            if (const Tappable* money = Find(targets, "ButtonSkinFreeMoney");
                money && AnyUnownedDefault() && errand.Once("ButtonSkinFreeMoney"))
                return tap(money);
        }
        if (TurnPage(device, *carousel, errand))
            return true;
        return tap(studiosTab);
    }
    if (goal.videos)
        for (const std::string_view offer : {"ButtonPuzzleUnlock", "ButtonPuzzleFree"})
            if (const Tappable* target = Find(targets, offer);
                target && errand.Once(fmt::format("{} {}", offer, carousel->CurrentIndex())))
                return tap(target);
    if (TurnPage(device, *carousel, errand))
        return true;
    errand = {.due = false};
    return tap(Find(targets, "ButtonBack"));
}

} // namespace

void Autoplay(Device& device, const AutoplayGoal& goal) {
    Random random;
    Errand errand;
    int arrivals = 0;
    // A screen that is up already has not come up yet.
    bool wasThere = Arrived(goal.screen);
    double idleSince = Time::UnscaledNow();
    const float patience = goal.patience * (goal.untilOwned ? ownedPatience : static_cast<float>(goal.count));
    for (const double end = Time::UnscaledNow() + patience; !App().HasQuit();) {
        if (goal.untilOwned && AllOwned())
            return;
        const bool there = !goal.untilOwned && Arrived(goal.screen);
        if (there && !wasThere && ++arrivals >= goal.count)
            return;
        wasThere = there;
        if (Time::UnscaledNow() > end && goal.untilOwned)
            Fail("after {} s not every skin and set is owned", patience);
        if (Time::UnscaledNow() > end)
            Fail("after {} s {} has come up {} of {} times", patience, goal.screen, arrivals, goal.count);

        bool acted = false;
        if (IsInputFree() && !VideoPlaying()) {
            if (Matches::Round* round = RoundInPlay()) {
                acted = Answer(device, *round, goal, random);
                errand = {};
            } else if (Shop(device, errand, goal))
                acted = true;
            else if (const std::optional<Vec2> point = Choose(Tappables(), goal, goal.shop && errand.due)) {
                device.Tap(*point);
                acted = true;
            } else if (KeysShown() && Arrived("MenuHome")) {
                // The player's name being typed at the home, which covers its buttons, is done.
                device.Press(platform::KeyEvent::Key::Return);
                acted = true;
            }
        }
        if (acted || VideoPlaying())
            idleSince = Time::UnscaledNow();
        else if (Time::UnscaledNow() - idleSince > longestIdleSeconds)
            Fail("nothing to do for {} s", longestIdleSeconds);
        device.Frames(framesBetweenLooks);
    }
}

} // namespace topsix::playtest
