// Plays through the real game by taps and autoplay, one game for each script, and lays what each "# sheet CAPTION"
// line sees onto one grid, a caption under each picture. Only those moments are drawn: drawing every frame would make
// a whole game's run take half an hour. A script's "# place JSON" line answers the game's lookups of where the player
// is, from a server on this machine, so that the consent form and the privacy page can be seen.

#include "playtest/Arguments.h"
#include "playtest/Commands.h"
#include "playtest/Device.h"
#include "playtest/ErrorWatch.h"
#include "playtest/Options.h"
#include "sheet/SheetStudio.h"
#include "sheet/WriteSheet.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <httplib.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

namespace topsix {
namespace {

constexpr const char* captionScene = R"(
children:
  - components: [Camera: {{background: SolidColor, backgroundColor: night}}]
  - components: [Canvas]
    children:
      - rect: {{anchor: fill, margin: 2}}
        components: [Label: {{text: "{}", color: white, size: 15, align: Center, verticalAlign: Middle}}]
)";

constexpr std::string_view placeMark = "# place ";

struct Shot {
    std::string caption;
    platform::Picture picture;
};

/// Answers every question of where the player is with one place, from this machine, for as long as it lives.
class PlaceServer {
public:
    explicit PlaceServer(std::string place) {
        server.Get(".*", [place = std::move(place)](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(place, "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        if (port < 0)
            throw std::runtime_error("cannot open a port on this machine for the player's place");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~PlaceServer() {
        server.stop();
        thread.join();
    }

    /// The settings that send both of the game's lookups here.
    std::vector<std::string> Settings() const {
        const std::string address = fmt::format("\"http://127.0.0.1:{}/?key=\"", port);
        return {"Lumaro/LMCustomGDPRSettings.localisationUrl=" + address, "settings/GeoIp.ipApiUrl=" + address};
    }

private:
    httplib::Server server;
    int port = -1;
    std::thread thread;
};

/// The JSON of the script's "# place" line: where the player is, as a lookup answers it. Empty without one.
std::string PlaceOf(const std::string& script) {
    std::ifstream input(script);
    if (!input)
        throw std::runtime_error(fmt::format("cannot read {}", script));
    for (std::string line; std::getline(input, line);)
        if (line.starts_with(placeMark))
            return line.substr(placeMark.size());
    return {};
}

/// Runs the script as playtest would, keeping a picture at each sheet line.
std::vector<Shot> Play(const std::string& script, const std::string& size) {
    const std::string place = PlaceOf(script);
    std::optional<PlaceServer> server;
    std::vector<std::string> settings;
    if (!place.empty())
        settings = server.emplace(place).Settings();
    std::string program = "screen_sheet", sizeOption = "--size", setOption = "--set";
    std::vector<char*> words{program.data(), sizeOption.data(), const_cast<char*>(size.c_str())};
    for (std::string& setting : settings)
        words.insert(words.end(), {setOption.data(), setting.data()});
    words.push_back(const_cast<char*>(script.c_str()));
    const std::optional<playtest::Options> options =
        playtest::Options::Parse(static_cast<int>(words.size()), words.data());
    if (!options)
        throw std::runtime_error("the script has no options");
    std::ifstream input(script);
    playtest::ErrorWatch errors;
    std::optional<playtest::Device> device;
    std::vector<Shot> shots;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        try {
            playtest::Arguments arguments(line);
            const std::string command = arguments.IsEmpty() ? "#" : arguments.Word();
            if (command == "allow") {
                errors.Allow(arguments.Rest());
                continue;
            }
            if (!device)
                device.emplace(*options, errors);
            if (line.starts_with("# sheet "))
                shots.push_back({line.substr(8), device->Draw()});
            else if (!command.starts_with('#'))
                playtest::RunCommand(command, *device, arguments);
            errors.Check();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", script, number, line, error.what()));
        }
    }
    if (device)
        device->Send(platform::LifeEvent::Quit);
    return shots;
}

/// A box filter down to a whole fraction of the size.
platform::Picture Shrink(const platform::Picture& picture, int factor) {
    platform::Picture small(picture.width / factor, picture.height / factor);
    for (int row = 0; row < small.height; ++row)
        for (int x = 0; x < small.width; ++x) {
            int sum[4] = {};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const platform::Picture::Pixel& pixel = picture.At(x * factor + dx, row * factor + dy);
                    sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b, sum[3] += pixel.a;
                }
            const int count = factor * factor;
            small.At(x, row) = {static_cast<std::uint8_t>(sum[0] / count), static_cast<std::uint8_t>(sum[1] / count),
                                static_cast<std::uint8_t>(sum[2] / count), static_cast<std::uint8_t>(sum[3] / count)};
        }
    return small;
}

struct Sheet {
    std::vector<std::string> scripts;
    std::string size = "540x1170";
    int columns = 8, shrink = 2, captionHeight = 44;

    platform::Picture Draw() const {
        std::vector<Shot> shots;
        for (const std::string& script : scripts)
            for (Shot& shot : Play(script, size))
                shots.push_back(std::move(shot));
        if (shots.empty())
            throw std::runtime_error("the script has no \"# sheet\" line");
        const platform::Picture first = Shrink(shots.front().picture, shrink);
        const int cellX = first.width, cellY = first.height + captionHeight;
        const int count = static_cast<int>(shots.size()), wide = std::min(columns, count);
        platform::Picture sheet(wide * cellX, (count + wide - 1) / wide * cellY);
        for (platform::Picture::Pixel& pixel : sheet.pixels)
            pixel = {0x26, 0x10, 0x4F, 0xFF};
        SheetStudio studio;
        studio.SetSize(cellX, captionHeight);
        for (int index = 0; index < count; ++index) {
            const int left = index % wide * cellX, top = index / wide * cellY;
            Paste(Shrink(shots[index].picture, shrink), sheet, left, top);
            std::string caption = fmt::format("{}. {}", index + 1, shots[index].caption);
            std::erase(caption, '"');
            Paste(studio.Draw(fmt::format(captionScene, caption)), sheet, left, top + cellY - captionHeight);
        }
        return sheet;
    }
};

} // namespace
} // namespace topsix

int main(int argumentCount, char** arguments) {
    std::string file;
    topsix::Sheet sheet;
    CLI::App line("Plays through every screen and set and lays them out on one contact sheet.");
    line.add_option("file", file, "The PNG to write")->required();
    line.add_option("scripts", sheet.scripts,
                    "Playtest scripts, each a game of its own, whose \"# sheet CAPTION\" lines take the pictures")
        ->required();
    line.add_option("--size", sheet.size, "Of the game's window, WIDTHxHEIGHT");
    line.add_option("--columns", sheet.columns, "Pictures side by side")->check(CLI::PositiveNumber);
    line.add_option("--shrink", sheet.shrink, "The pictures are this many times smaller")->check(CLI::Range(1, 8));
    CLI11_PARSE(line, argumentCount, arguments);
    return topsix::WriteSheet("screen_sheet", file, [&] { return sheet.Draw(); });
}
