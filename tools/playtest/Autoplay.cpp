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
#include "engine/ui/widgets/Button.h"
#include "input/keyboards/ui/Key.h"
#include "input/keyboards/ui/UiKeyboard.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/Round.h"
#include "match/questions/Questions.h"

#include <algorithm>
#include <array>
#include <optional>

namespace topsix::playtest {
namespace {

/// The buttons that lead on, taken before any other.
constexpr std::array onward{"ButtonContinue",
                            "ButtonJoin",
                            "ButtonPlay",
                            "ButtonConfirm",
                            "ButtonEnter",
                            "ButtonClose",
                            "ButtonSkipVictoryAnimation",
                            "ButtonHideTutoSkip"};
/// Answers to a question on the screen: one of those that are shown is taken at random.
constexpr std::array choices{
    "ButtonYes",    "ButtonYesFree",    "ButtonNo",   "ButtonMultiplicator", "ButtonNoMultiplicator",
    "ButtonBuzzer", "ButtonBuzzerFree", "ButtonSkip", "ButtonHint",          "ButtonCancel"};
/// Words that no board holds.
constexpr std::array wrongGuesses{"zebra crossing", "lighthouse", "trombone", "volcano", "marmalade"};
constexpr float rightAnswerChance = 0.75f;
/// What a player takes to think of the next answer.
constexpr float shortestThought = 1.5f, longestThought = 4.f;
constexpr float longestIdleSeconds = 90;
constexpr int framesBetweenLooks = 6;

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

template <std::size_t N>
bool IsIn(std::string_view action, const std::array<const char*, N>& list) {
    return std::ranges::find(list, action) != list.end();
}

/// Where to tap a button that leads on or answers what is asked; nowhere while the screen asks nothing.
std::optional<Vec2> Choose(const std::vector<Tappable>& targets, Random& random) {
    for (const Tappable& target : targets)
        if (IsIn(Action(*target.object), onward))
            return target.point;
    std::vector<Vec2> answers;
    for (const Tappable& target : targets)
        if (IsIn(Action(*target.object), choices))
            answers.push_back(target.point);
    if (answers.empty())
        return std::nullopt;
    return answers[random.Range(0, static_cast<int>(answers.size()))];
}

/// Open, and not covered by anything.
bool KeyboardOpen() {
    return std::ranges::any_of(Scenes::FindAll<UiKeyboards::UiKeyboard>(), &UiKeyboards::UiKeyboard::IsOpened) &&
           std::ranges::any_of(Tappables(), [](const Tappable& target) {
               return target.object->GetComponent<UiKeyboards::Key>() != nullptr;
           });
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

/// A board answer still to be found, in one of its typeable spellings, or a wrong guess.
std::string Guess(const Questions& question, Random& random) {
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
    if (open.empty() || random.Value() > rightAnswerChance)
        return wrongGuesses[random.Range(0, static_cast<int>(wrongGuesses.size()))];
    return open[random.Range(0, static_cast<int>(open.size()))];
}

bool Arrived(const std::string& screen) {
    if (screen.empty())
        return false;
    const SceneObject* shown = FindScreen(screen);
    return shown && !IsInTransition(*shown) && IsInputFree();
}

} // namespace

void Autoplay(Device& device, float seconds, const std::string& screen) {
    Random random;
    double idleSince = Time::UnscaledNow();
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end && !App().HasQuit();) {
        if (Arrived(screen))
            return;
        bool acted = false;
        if (IsInputFree()) {
            if (Matches::Round* round = RoundInPlay()) {
                device.Wait(random.Range(shortestThought, longestThought));
                if (RoundInPlay() == round) {
                    // The keyboards show capitals.
                    TypeOnKeyboard(device, Unicode::ToUpper(Guess(*round->Question(), random)));
                    device.Press(platform::KeyEvent::Key::Return);
                    acted = true;
                }
            } else if (const std::optional<Vec2> point = Choose(Tappables(), random)) {
                device.Tap(*point);
                acted = true;
            }
        }
        if (acted)
            idleSince = Time::UnscaledNow();
        else if (Time::UnscaledNow() - idleSince > longestIdleSeconds)
            Fail("nothing to do for {} s", longestIdleSeconds);
        device.Frames(framesBetweenLooks);
    }
    if (!screen.empty() && !Arrived(screen))
        Fail("after {} s {} is not shown", seconds, screen);
}

} // namespace topsix::playtest
