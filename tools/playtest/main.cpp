/*
 * Runs a script of commands against one game and gives the outcome as the exit code. Script reads
 * line by line, starts the device when a command first needs it, and checks for logged errors
 * after each line and after the quit. Failures travel as exceptions: Play reports those of the
 * script with the line they came from, and main those of the options.
 */
#include "Arguments.h"
#include "Commands.h"
#include "Device.h"
#include "Failure.h"
#include "Paths.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

namespace topsix::playtest {
namespace {

class Script {
public:
    explicit Script(Options options) : options(std::move(options)) {}

    /// Reports a failure, and gives false.
    bool Play() {
        try {
            RunLines();
            Quit();
            return true;
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n  failed: {}\n", place, error.what());
            // When the start itself failed there is no device, and so no screens are listed.
            if (device)
                fmt::print(stderr, "  screens: {}\n", fmt::join(ScreenNames(), ", "));
            return false;
        }
    }

private:
    void RunLines() {
        std::ifstream file(options.script);
        std::istream& input = options.script.empty() ? std::cin : file;
        if (!input)
            Fail("cannot read the script");
        std::string line;
        for (int number = 1; std::getline(input, line); ++number) {
            // Set before the line runs, so that a failure names it.
            place = fmt::format("{}:{}: {}", name, number, line);
            Run(Arguments(line));
        }
    }

    void Run(Arguments arguments) {
        // An empty line counts as a comment, and neither starts the game.
        const std::string command = arguments.IsEmpty() ? "#" : arguments.Word();
        if (command == "allow")
            errors.Allow(arguments.Rest());
        else if (!command.starts_with('#'))
            RunCommand(command, StartedDevice(), arguments);
        errors.Check();
    }

    void Quit() {
        place = name + ": after the last line";
        // Starts the game even when no command did, so a script of comments still tests a start
        // and a quit.
        StartedDevice().Send(platform::LifeEvent::Quit);
        // The game is destroyed before the last check, so errors logged on the way down count too.
        device.reset();
        errors.Check();
    }

    /// The game starts with the first command that needs it, so that `allow` can cover the start.
    Device& StartedDevice() {
        if (!device)
            device.emplace(options, errors);
        // Errors from the start fail here, before the command runs.
        errors.Check();
        return *device;
    }

    // Comes first because name, and through it place, is initialised from it.
    const Options options;
    const std::string name = options.script.empty() ? "standard input" : options.script;
    std::string place = name;
    // Declared before the device, which holds a reference to it and so must be destroyed first.
    ErrorWatch errors;
    std::optional<Device> device;
};

} // namespace
} // namespace topsix::playtest

int main(int argumentCount, char** arguments) {
    using namespace topsix::playtest;
    // Whoever drives it through a pipe waits for each dump.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        const std::optional<Options> options = Options::Parse(argumentCount, arguments);
        // No options means that the help was printed, which counts as success.
        return !options || Script(*options).Play() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
