/*
 * Parses the command line, makes the host and then the run on it, and shows frames until the game
 * quits. Failures end as one line on stderr and a failing exit code.
 */
#include "app/GameRun.h"
#include "app/SizeOption.h"
#include "app/Version.h"
#include "app/WindowLoop.h"

#include <cstdio>

int main(int argumentCount, char** arguments) {
    using namespace topsix;

    std::string dataFolder;
    std::optional<platform::Size> size;
    CLI::App commandLine("Top Six, the quiz show: name the six most popular answers before your opponent does.",
                         "topsix");
    // Given as a function, so the installed assets are read only when the version is asked for.
    commandLine.set_version_flag("--version", [] { return "Top Six " + InstalledVersion(); });
    commandLine.add_option("--data-dir", dataFolder, "Where saves are kept (default: ~/.local/share/topsix)")
        ->type_name("DIR");
    AddSizeOption(commandLine, size, "The window's size (default: a phone that fits the desktop)");

    try {
        commandLine.parse(argumentCount, arguments);
        platform::DesktopHost host(dataFolder, size);
        GameRun game(host);
        game.Start();
        RunInWindow(game, host);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // CLI11 reports `--help` and `--version` by throwing `Success`. It derives from
        // `std::exception`, so it must be caught first, or a request for help would count as a
        // failure.
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "topsix: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
