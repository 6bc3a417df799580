// Draws a card of each of the cast's costumes onto one picture. Each figure is a portrait, as the shop shows it.

#include "engine/assets/Assets.h"
#include "sheet/SheetStudio.h"
#include "sheet/WriteSheet.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>

namespace topsix {
namespace {

// Costumes in this folder go by their bare names. A name with a slash in it is taken as the path
// of a mesh elsewhere.
constexpr std::string_view costumeFolder = "cast/costumes";

/// How a costume shows itself best: the wearer's tint, poses of animations/poses with a face, and bones moved further.
struct Sitting {
    // `bones` is pasted as it stands behind the pose in the card's map, so it must hold entries of
    // the form "name: [x, y, z]", parted by commas, or be empty. `poses` goes between quotes as
    // one string, its names parted by spaces.
    std::string_view tint, poses, bones;
};

/// A prop raised in the left hand, the other hand on the belly.
constexpr std::string_view hold = "LeftHand: [-.17, .3, .18], RightHand: [-.15, .02, .08]";
// Like `hold`, but without an entry for the left hand, which is left to the pose.
constexpr std::string_view wave = "RightHand: [-.15, .02, .08]";

// The order here is the order on the sheet, which is why this is a list and not a map. A name must
// equal that of the costume in the folder, or its entry has no effect.
const std::vector<std::pair<std::string_view, Sitting>> sittings = {
    {"plain", {"aqua", "~armUp open", wave}},
    {"chef", {"orange", "open", hold}},
    {"pirate", {"coral", "cross", hold}},
    {"astronaut", {"purple", "armsUp open", ""}},
    {"robot", {"aqua", "~armUp smile", wave}},
    {"cowboy", {"sun", "wink", hold}},
    {"wizard", {"pink", "smile", hold}},
    {"ninja", {"orange", "armsOnHips cross", ""}},
    {"king", {"aqua", "smug", hold}},
    {"dinosaur", {"sun", "armsUp roar", ""}},
    {"bee", {"pink", "armsUp happy", ""}},
    {"diver", {"green", "~armUp open", wave}},
    {"superhero", {"coral", "~armUp armOnHip proud keen", ""}},
    {"firefighter", {"blue", "keen", hold}},
    {"detective", {"green", "curious", hold}},
    {"clown", {"purple", "armsOut happy", ""}},
    {"viking", {"sun", "roar", hold}},
    {"lion", {"orange", "armsUp roar", ""}},
    {"scientist", {"pink", "open", hold}},
    {"magician", {"aqua", "smug", hold}},
    {"farmer", {"coral", "smile", hold}},
    {"cat", {"orange", "~armUp content", wave}},
    {"rocker", {"green", "roar", "LeftHand: [.05, .25, .2], RightHand: [-.4, -.05, .45]"}},
    {"ballerina", {"aqua", "armsUp happy", ""}},
};

// For costumes without a sitting of their own, by their place on the sheet.
constexpr std::string_view tints[] = {"aqua", "coral", "sun", "green", "orange", "purple", "pink", "blue"};
// Given out by place on the sheet, not by costume, so a card changes its colour when the order
// changes. Twelve papers fill two rows of the default six columns before they repeat.
constexpr std::string_view papers[] = {"#FFE38A", "#9FE6FA", "#B5F0B0", "#FFC79A", "#FFB8DC", "#A9DDFF",
                                       "#FFE38A", "#D9C6FC", "#FFC2C9", "#D9C6FC", "#9FE6FA", "#FFC79A"};

/// The whole sheet, `$cards` in rows. The portrait overhangs its card, as a figure steps out of its frame.
constexpr const char* sheet = R"(
let: {{columns: {columns}, pitchX: {pitchX}, pitchY: {pitchY}, cardX: {cardX}, top: {top}}}
children:
  - components: [Camera: {{background: SolidColor, backgroundColor: night}}]
  - rect: {{}}
    components: [Canvas, CanvasScaler: {{referenceResolution: [{width}, {height}]}}]
    children:
      - {{use: templates/logo, rect: {{anchor: top-left, position: [270, -105]}}, scale: .46}}
      - use: templates/title
        with: {{text: THE CAST, size: 66, align: Left}}
        rect: {{anchor: top-left, pivot: left, position: [560, -78], size: [900, 90]}}
      - use: templates/label
        with: {{text: "{caption}", size: 34, color: lilac, align: Left, wrap: false}}
        rect: {{anchor: top-left, pivot: left, position: [562, -146], size: [1300, 50]}}
      - each: [aqua, coral, sun, green, orange, purple, pink, blue]
        if: {wide}
        use: templates/hexagon_badge
        with: {{color: $item, size: 72}}
        rect: {{anchor: top-right, position: [$(i * 96 - 740), -92]}}
      - each: [{cards}]
        let: {{column: $(i % columns), row: $(floor(i / columns))}}
        name: $item.name
        rect: {{anchor: top-left, pivot: top-left, size: [{cardX}, {cardY}],
                position: [$(40 + column * pitchX), $(-top - row * pitchY)]}}
        children:
          - use: templates/card
            with: {{color: $item.paper, lipColor: ink alpha 0.3, radius: 40, lip: 10, shade: 0}}
            children:
              - rect: {{position: [0, 24], size: [$(cardX * .86), $(cardX * .76)]}}
                components: [HexagonShape: {{color: white alpha .42, radius: 30, catchesPointers: false}}]
          - rect: {{position: [0, 26], size: [$(cardX * 1.14), $(cardX * 1.14)]}}
            components:
              - Image:
                  catchesPointers: false
                  sprite:
                    type: Portrait
                    pixelSize: 520
                    subject:
                      children:
                        - use: cast/rig
                          rotation: [0, $(i % 2 * 22 - 11), 0]
                          with:
                            costume: $item.costume
                            color: $item.tint
                            controller: {{states: {{idle: {{clip: {{poses: animations/poses, keys: {{0: $item.pose, 1: $item.pose}}}}}}}}}}
                        - use: templates/blob_shadow
                        - {{position: [0, 2.43, 9.43], rotation: [7, 180, 0], components: [Camera: {{fieldOfView: 20}}]}}
                        - {{rotation: [40, 212, 0], components: [Light]}}
          - use: templates/pill
            with: {{text: $item.name, size: 30}}
            rect: {{anchor: bottom, position: [0, 4]}}
)";

struct Options {
    std::string file;
    std::vector<std::string> costumes;
    int columns = 6;
    int width = 2200;
};

// Settles the list of costumes when constructed. `Draw` then works out the grid, writes one entry
// for each costume with `Card`, and puts them all into the one scene text, which the studio draws
// in a single picture.
class Sheet {
public:
    /// Without names given, the costumes above come first, in their order, and then any others.
    explicit Sheet(Options given) : options(std::move(given)) {
        // Names given by the user are kept as they are, in their order and with any repeats.
        if (!options.costumes.empty())
            return;
        std::vector<std::string> found;
        for (const std::string& path : Assets::List(costumeFolder))
            found.push_back(path.substr(costumeFolder.size() + 1));
        // `std::erase` returns how many it removed, so a costume is listed only if the folder has
        // it, and it leaves `found` at the same time. What remains there has no sitting and is
        // appended below, so that a new costume shows up without an entry in the table.
        for (const auto& [name, sitting] : sittings)
            if (std::erase(found, name))
                options.costumes.emplace_back(name);
        options.costumes.insert(options.costumes.end(), found.begin(), found.end());
    }

    platform::Picture Draw() {
        // Never more columns than cards: three costumes with the default of six get three wide
        // cards rather than half a row of narrow ones.
        const int count = static_cast<int>(options.costumes.size()), columns = std::min(options.columns, count);
        const int rows = (count + columns - 1) / columns;
        // At a width of 2200 with 6 columns the pitch is 2148 / 6 = 358 and a card is 330 wide.
        // The sheet's text starts the first card at 40, so the last ends at 40 + 5 * 358 + 330 =
        // 2160, which leaves the same margin of 40 on the right.
        const float pitchX = (options.width - 52.f) / columns, cardX = pitchX - 28, cardY = cardX * 1.16f;
        const float pitchY = cardY + 34, top = 230;
        // The header, the rows and a strip below them. For 24 costumes in 6 columns, a card is
        // 382.8 high and the pitch 416.8, so 230 + 4 * 416.8 + 30 is cut to 1927.
        const int height = static_cast<int>(top + rows * pitchY + 30);
        // Only now is the height known. The same width and height go into the canvas's
        // `referenceResolution`, so the two must stay in step.
        studio.SetSize(options.width, height);
        std::string cards;
        // Each entry ends in a comma, also the last, which a YAML list in brackets allows.
        for (int index = 0; index < count; ++index)
            cards += Card(index) + ", ";
        const std::string caption = fmt::format("One body, {} costumes. The head keeps the contestant's tint.", count);
        // `fmt::runtime` puts off the check of the format string until it is used, so a
        // placeholder in `sheet` without an argument of that name throws here instead of failing
        // to compile. `wide` is written as true or false and drops the row of badges from sheets
        // narrower than 2000.
        return studio.Draw(fmt::format(fmt::runtime(sheet), fmt::arg("width", options.width),
                                       fmt::arg("height", height), fmt::arg("columns", columns),
                                       fmt::arg("pitchX", pitchX), fmt::arg("pitchY", pitchY), fmt::arg("cardX", cardX),
                                       fmt::arg("cardY", cardY), fmt::arg("top", top), fmt::arg("caption", caption),
                                       fmt::arg("cards", cards), fmt::arg("wide", options.width >= 2000)));
    }

private:
    // Writes one item for the `each` list of the sheet, whose children read it as `$item.name`,
    // `$item.costume` and so on. A field renamed here must be renamed there too.
    std::string Card(int index) const {
        const std::string& name = options.costumes[index];
        // Compares the whole name, so a costume given by its path finds no sitting, even if the
        // same costume has one under its bare name.
        const auto known = std::ranges::find(sittings, name, &std::pair<std::string_view, Sitting>::first);
        const Sitting sitting =
            known != sittings.end() ? known->second : Sitting{tints[index % std::size(tints)], "open", hold};
        // "chef" is loaded from "cast/costumes/chef" and shown as CHEF. A path is loaded as given,
        // and only what follows its last slash is shown.
        const bool path = name.find('/') != std::string::npos;
        std::string shown = path ? name.substr(name.rfind('/') + 1) : name;
        // The parameter is unsigned because `std::toupper` is undefined for negative values, which
        // a plain `char` can hold.
        std::ranges::transform(shown, shown.begin(), [](unsigned char letter) { return std::toupper(letter); });
        // For "chef" in the second place this gives the name CHEF, the tint orange, the pose
        // "open" followed by the two hands of `hold`, and the paper "#9FE6FA". With empty `bones`
        // a comma is left before the closing brace, which YAML accepts.
        return fmt::format(R"({{name: "{}", costume: "{}", tint: {}, pose: {{pose: "{}", {}}}, paper: "{}"}})", shown,
                           path ? name : fmt::format("{}/{}", costumeFolder, name), sitting.tint, sitting.poses,
                           sitting.bones, papers[index % std::size(papers)]);
    }

    Options options;
    SheetStudio studio;
};

} // namespace
} // namespace topsix

int main(int argumentCount, char** arguments) {
    topsix::Options options;
    CLI::App line("Draws a card of each of the cast's costumes.");
    line.add_option("file", options.file, "The PNG to write")->required();
    line.add_option("costumes", options.costumes,
                    "Names in assets/cast/costumes, or paths of other meshes; without any, all");
    // The number of columns divides the width and the count, so zero must be refused here.
    line.add_option("--columns", options.columns, "Cards side by side")->check(CLI::PositiveNumber);
    line.add_option("--width", options.width, "Of the picture, in pixels")->check(CLI::Range(400, 4096));
    CLI11_PARSE(line, argumentCount, arguments);
    // The sheet and its studio are made inside the call, so they exist only once `WriteSheet` asks
    // for the picture.
    return topsix::WriteSheet("costume_sheet", options.file, [&] { return topsix::Sheet(options).Draw(); });
}
