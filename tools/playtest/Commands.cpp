/*
 * Turns the commands of a playtest script into acts on a Device. RunCommand looks the name up in a
 * table, and the handler found there reads its own arguments from the left and acts; RunCommand
 * then sees to it that none remain. Handlers that aim at an object turn its path into a point
 * through PointOn, which fails with the obstacle when the object cannot be reached. The help is
 * built from the same table.
 */
#include "Commands.h"

#include "Arguments.h"
#include "Autoplay.h"
#include "Device.h"
#include "Dump.h"
#include "Failure.h"
#include "GameView.h"
#include "Monkey.h"
#include "Paths.h"
#include "Typist.h"
#include "engine/ui/pointers/Reach.h"

#include <cmath>
#include <filesystem>

namespace topsix::playtest {
namespace {

// The help of "until" in the table repeats this number, so the two must change together.
constexpr float defaultPatience = 120;

bool IsReady(const SceneObject* screen) {
    return screen && !IsInTransition(*screen) && IsInputFree();
}

void Until(Device& device, Arguments& arguments) {
    const std::string screen = arguments.Word();
    const float seconds = arguments.IsEmpty() ? defaultPatience : arguments.Seconds();
    // The screen is looked up anew before each frame, and readiness is tested before the limit.
    // With 0 seconds a ready screen therefore passes, and any other fails without a frame being
    // run.
    for (int frames = 0; !IsReady(FindScreen(screen)); ++frames) {
        if (frames >= seconds * HeadlessRun::framesPerSecond)
            Fail("after {} s {} {}", seconds, screen, FindScreen(screen) ? "still takes no input" : "is not shown");
        device.Frames();
    }
}

Vec2 PointOn(const std::string& path, Reach (*reachFor)(SceneObject&)) {
    const Reach reach = reachFor(FindObject(path));
    if (!reach.point)
        Fail("{} is {}", path, reach.obstacle);
    return *reach.point;
}

void Tap(Device& device, Arguments& arguments) {
    device.Tap(PointOn(arguments.Word(), Reach::ForTap));
}

/// Counted as a desktop tool counts a window's pixels: from the top left, y downward.
void Point(Device& device, Arguments& arguments) {
    const Vec2 point = PointOn(arguments.Word(), Reach::ForTap);
    // Points count y upward from the bottom. On a display 1000 high, y 0.5 prints as 999 and y
    // 999.5 as 0.
    fmt::print("{} {}\n", static_cast<int>(std::floor(point.x)),
               device.Host().display.height - 1 - static_cast<int>(std::floor(point.y)));
}

void Drag(Device& device, Arguments& arguments) {
    const Vec2 from = PointOn(arguments.Word(), Reach::ForDrag);
    // Braces evaluate from left to right, so DX is read before DY; as arguments of an ordinary
    // call their order would be open.
    device.Drag(from, from + Vec2{arguments.Number(), arguments.Number()});
}

void Clock(Device& device, Arguments& arguments) {
    // A negative number moves the clock back. The product is formed in double, as a float would
    // lose ticks.
    device.Host().utcNow += std::llround(static_cast<double>(arguments.Number()) * platform::ticksPerHour);
}

void Shot(Device& device, Arguments& arguments) {
    // Made absolute first, because a bare file name has no parent path to hand to Files.
    const std::filesystem::path file = std::filesystem::absolute(arguments.Word());
    platform::Files(file.parent_path()).Replace(file.filename().string(), device.Draw().ToPng());
}

void Autoplay(Device& device, Arguments& arguments) {
    AutoplayGoal goal;
    std::string word = arguments.Word();
    if (word != "win" && word != "lose")
        Fail("autoplay wants win or lose, not \"{}\"", word);
    goal.win = word == "win";
    word = arguments.Word();
    // The optional words are taken in this order only: after "shop", "videos" is refused as not
    // being "until".
    if (word == "videos") {
        goal.videos = true;
        word = arguments.Word();
    }
    if (word == "shop") {
        goal.shop = true;
        word = arguments.Word();
    }
    if (word != "until")
        Fail("autoplay wants until SCREEN, not \"{}\"", word);
    goal.screen = arguments.Word();
    // "owned" stands in the place of a screen's name, so a screen called that cannot be waited
    // for.
    goal.untilOwned = goal.screen == "owned";
    if (!arguments.IsEmpty()) {
        const float count = arguments.Number();
        // 0 and 2.5 are refused here, and Number lets nothing above a million through, so the cast
        // to int loses nothing.
        if (count < 1 || count != std::floor(count))
            Fail("autoplay counts a screen's coming 1 or more whole times, not {}", count);
        goal.count = static_cast<int>(count);
    }
    playtest::Autoplay(device, goal);
}

void ExpectValue(Device&, Arguments& arguments) {
    const std::string pointer = arguments.Word();
    // The value is taken as written, quotation marks and inner spaces included, so a JSON string
    // keeps its quotes. The pointer is read on its own line since the order of a call's arguments
    // is not fixed.
    Expect(pointer, arguments.Rest());
}

struct Command {
    // Its text up to the first space is the name that RunCommand matches.
    std::string_view usage;
    std::string_view help;
    /// Null for what the script itself deals with.
    void (*run)(Device& device, Arguments& arguments);
};

constexpr Command commands[] = {
    {"wait S", "lets S seconds pass", [](Device& device, Arguments& arguments) { device.Wait(arguments.Seconds()); }},
    {"until SCREEN [S]", "runs until it is shown and input is free; fails after S (120) seconds", Until},
    {"tap SCREEN/OBJECT", "fails if it is hidden, covered or inert", Tap},
    {"drag SCREEN/OBJECT DX DY", "in pixels, to the right and up", Drag},
    {"point SCREEN/OBJECT", "prints where a tap on it lands, in pixels from the top left", Point},
    {"type TEXT", "taps it on the on-screen keyboard's keys, as a finger would",
     [](Device& device, Arguments& arguments) { TypeOnKeyboard(device, arguments.Rest()); }},
    {"keys TEXT", "types on the physical keyboard",
     [](Device& device, Arguments& arguments) { device.Type(arguments.Rest()); }},
    {"enter", "presses its return key",
     [](Device& device, Arguments&) { device.Press(platform::KeyEvent::Key::Return); }},
    {"monkey S", "random taps, drags, keys, pauses and resizes for S seconds",
     [](Device& device, Arguments& arguments) { Monkey(device, arguments.Seconds()); }},
    {"autoplay win|lose [videos] [shop] until SCREEN|owned [N]",
     "plays by taps and keys alone, taking or declining videos and shopping at each home, until the screen comes up "
     "for the Nth time or all skins and sets are owned",
     Autoplay},
    {"clock HOURS", "moves the calendar clock", Clock},
    {"shot FILE", "writes a PNG", Shot},
    {"dump", "prints time, screens, texts, tappable, player and objects as JSON",
     [](Device&, Arguments&) { fmt::print("{}\n", Dump()); }},
    {"expect POINTER VALUE", "fails unless the dump has that JSON there; ~1 is a / within a path", ExpectValue},
    {"allow TEXT", "an error logged with that text no longer fails the run", nullptr},
    {"kill", "ends the process at once", [](Device& device, Arguments&) { device.Kill(); }},
};

} // namespace

void RunCommand(std::string_view name, Device& device, Arguments& arguments) {
    // A usage without a space, such as "dump", is its own name: find gives npos and substr keeps
    // the whole. Entries with a null run are passed over and end in the failure below.
    for (const Command& command : commands)
        if (command.run && command.usage.substr(0, command.usage.find(' ')) == name) {
            command.run(device, arguments);
            // Checked only after the command has run, so "enter now" presses the key and then
            // fails.
            return arguments.ExpectEnd();
        }
    Fail("there is no command \"{}\"; --help lists them", name);
}

std::string CommandHelp() {
    std::string help;
    for (const Command& command : commands)
        help += fmt::format("  {:<28}{}\n", command.usage, command.help);
    return help;
}

} // namespace topsix::playtest
