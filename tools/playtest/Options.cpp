/*
 * Turns the command line into Options, with a script's own first line supplying the defaults.
 * Parse reads the command line once to learn the script's name, loads the options of that script,
 * and parses the command line again on top of them. Declare binds the same set of options for the
 * script's line and for the command line, so both accept the same words.
 */
#include "Options.h"

#include "Commands.h"
#include "app/GameRun.h"
#include "app/SizeOption.h"

#include <fstream>

namespace topsix::playtest {
namespace {

// The parser writes straight into this object, so it must stay in place for as long as the parser
// is used.
void Declare(CLI::App& commandLine, Options& options) {
    commandLine.name("playtest");
    commandLine.description("Plays the game from a script, without a window and as fast as it goes.");
    commandLine.footer("A script's first line may be \"# options: ...\". Then one command a line:\n" + CommandHelp());
    commandLine.add_option("SCRIPT", options.script, "Standard input without one")->check(CLI::ExistingFile);
    commandLine.add_option("--data-dir", options.dataFolder, "Where saves are kept (default: a temporary folder)");
    commandLine.add_option("--scene", options.scene, "The first scene, from assets/ or tests/assets/");
    commandLine.add_option("--seed", options.seed, "Decides all that is random");
    commandLine.add_option("--locale", options.locale, "The device's locale, such as ko-KR");
    AddSizeOption(commandLine, options.size, "The screen's size in pixels (default: 540x1170)");
    commandLine.add_flag("--notch", options.notch, "Gives the screen a notch and a home bar");
    commandLine.add_flag("--draw", options.draw, "Draws every frame, not only shots");
    // Each --set takes one value; otherwise it could also swallow the words after it, such as the
    // script's name.
    commandLine.add_option("--set", options.settings, "Changes one value of an asset")
        ->type_name("ASSET.field=VALUE")
        ->allow_extra_args(false);
}

Options FromFirstLine(const std::string& script) {
    constexpr std::string_view mark = "# options:";
    Options options{.scene = GameRun::firstScene};
    std::string line;
    // Without a script name the stream does not open and the line stays empty, so standard input
    // is left unread and the defaults are returned.
    std::getline(std::ifstream(script), line);
    if (line.starts_with(mark)) {
        CLI::App commandLine;
        Declare(commandLine, options);
        commandLine.parse(line.substr(mark.size()));
    }
    return options;
}

} // namespace

std::optional<Options> Options::Parse(int argumentCount, char** arguments) {
    Options options;
    CLI::App commandLine;
    Declare(commandLine, options);
    try {
        commandLine.parse(argumentCount, arguments);
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception, and exit prints it. Faulty options are other
        // exceptions and pass on to the caller.
        commandLine.exit(request);
        return std::nullopt;
    }

    // Now that the script is known, start again from its options.
    options = FromFirstLine(options.script);
    const std::vector<std::string> ofScript = std::exchange(options.settings, {});
    // Options missing from the command line keep the script's values: a seed of 5 from the script
    // stays unless --seed is given here.
    commandLine.parse(argumentCount, arguments);
    // The script's settings were set aside so that this parse could not replace them. With A in
    // the script and B on the command line, the list is A, B.
    options.settings.insert(options.settings.begin(), ofScript.begin(), ofScript.end());
    return options;
}

} // namespace topsix::playtest
