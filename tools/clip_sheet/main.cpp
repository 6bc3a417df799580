// Draws a film strip of each of the cast's clips onto one picture.

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "sheet/SheetStudio.h"
#include "sheet/WriteSheet.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace topsix {
namespace {

// Clips are listed under this folder and named without it; `DrawFrame` puts it back in front to
// load them.
constexpr std::string_view clipFolder = "animations/clips";

// A format string: doubled braces come out as single ones, and the six empty pairs are filled by
// position. Their order here must therefore match the arguments in `DrawFrame`.
constexpr const char* stage = R"(
let: {{clip: {}, caption: {}, costume: {}, tint: {}, paper: {}, turn: {}}}
children:
  - position: [0, 3, 9.6]
    rotation: [10, 180, 0]
    components: [Camera: {{fieldOfView: 19, background: SolidColor, backgroundColor: $paper}}]
  - {{rotation: [40, 212, 0], components: [Light]}}
  - use: templates/blob_shadow
  - use: cast/rig
    with: {{costume: $costume, color: $tint, controller: {{states: {{idle: {{clip: $clip}}}}}}}}
    rotation: [0, $turn, 0]
  - components: [Canvas]
    children:
      - rect: {{anchor: fill, margin: 5}}
        components: [Label: {{text: $caption, color: ink, size: 13, align: Left, verticalAlign: Top}}]
)";

struct Options {
    std::string file;
    std::vector<std::string> clips;
    std::vector<std::string> costumes{"cast/costumes/plain"};
    int frames = 8;
    int columns = 1;
    int height = 240;
    float turn = 18;
};

// Lays the clips out as strips of `frames` pictures, with `columns` strips side by side. Every
// picture is the stage built anew for one moment of one clip, then pasted into its place.
class Sheet {
public:
    explicit Sheet(Options given) : options(std::move(given)) {
        // Pictures are four fifths as wide as high: 240 gives 192.
        studio.SetSize(options.height * 4 / 5, options.height);
        // Without names given, all clips except the blink are drawn. The one added to the folder's
        // length skips the slash.
        if (options.clips.empty())
            for (const std::string& path : Assets::List(clipFolder))
                if (!path.ends_with("/blink"))
                    options.clips.push_back(path.substr(clipFolder.size() + 1));
    }

    platform::Picture Draw() {
        const int strips = static_cast<int>(options.clips.size()), width = studio.Run().Host().display.width;
        // Rounds up, so that a last row that is not full still gets its place: 7 strips in 2
        // columns need 4 rows.
        const int rows = (strips + options.columns - 1) / options.columns;
        platform::Picture sheet(options.columns * options.frames * width, rows * options.height);
        // With 2 columns of 8 frames, frame 2 of strip 3 goes 10 widths to the right and one
        // height down.
        for (int strip = 0; strip < strips; ++strip)
            for (int frame = 0; frame < options.frames; ++frame)
                Paste(DrawFrame(strip, frame), sheet, (strip % options.columns * options.frames + frame) * width,
                      strip / options.columns * options.height);
        return sheet;
    }

private:
    platform::Picture DrawFrame(int strip, int frame) {
        constexpr const char* tints[] = {"aqua", "coral", "sun", "green", "orange", "purple", "pink", "blue"};
        const std::string path = fmt::format("{}/{}", clipFolder, options.clips[strip]);
        // Samples lie three quarters into equal parts of the clip, which avoids both its start and
        // its end. A clip of 2 seconds in 8 frames is shown from 0.1875 to 1.9375.
        const float time = Assets::Load<AnimationClip>(path)->Length() * (frame + 0.75f) / options.frames;
        // The first picture carries the clip's name in place of its time.
        const std::string caption = frame == 0 ? options.clips[strip] : fmt::format("{:.2f}", time);
        const std::string& costume = options.costumes[strip % options.costumes.size()];
        // A checkerboard of strips, so that neighbours stand apart both sideways and downwards. In
        // 2 columns, strips 1 and 2 are shaded, 0 and 3 are not.
        const bool shaded = (strip / options.columns + strip % options.columns) % 2;
        return studio.Draw(fmt::format(stage, path, caption, costume, tints[strip % std::size(tints)],
                                       shaded ? "floor" : "cream", options.turn),
                           [time](SceneObject& scene) {
                               // At this speed a single frame carries the clip from its start to
                               // `time`: for 0.5 seconds at 60 frames a second the speed is 30,
                               // and 30 / 60 is 0.5.
                               scene.GetComponentInChildren<Animator>()->speed = time * HeadlessRun::framesPerSecond;
                           });
    }

    Options options;
    SheetStudio studio;
};

} // namespace
} // namespace topsix

int main(int argumentCount, char** arguments) {
    topsix::Options options;
    CLI::App line("Draws film strips of the cast's clips.");
    line.add_option("file", options.file, "The PNG to write")->required();
    line.add_option("clips", options.clips, "Names in assets/animations/clips; without any, all");
    line.add_option("--costumes", options.costumes, "Meshes that the strips wear in turn");
    // Frames and columns are both used as divisors, so zero must be refused here.
    line.add_option("--frames", options.frames, "Pictures in a strip")->check(CLI::PositiveNumber);
    line.add_option("--columns", options.columns, "Strips side by side")->check(CLI::PositiveNumber);
    line.add_option("--height", options.height, "Of a picture, in pixels")->check(CLI::Range(32, 2048));
    line.add_option("--turn", options.turn, "Degrees by which the figure faces away");
    // Returns from `main` on a wrong argument or a call for help, before any studio is made.
    CLI11_PARSE(line, argumentCount, arguments);
    return topsix::WriteSheet("clip_sheet", options.file, [&] { return topsix::Sheet(options).Draw(); });
}
