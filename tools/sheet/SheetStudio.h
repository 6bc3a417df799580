#pragma once

// What every sheet tool draws with: a run without a window, in which a scene written in YAML is built, drawn into one
// picture and taken down again, and the pasting of such pictures into the sheet.

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "platform/OffscreenContext.h"
#include "support/HeadlessRun.h"

#include <algorithm>
#include <string>

namespace topsix {

/// Draws scenes at the size of its display, one picture at a time.
class SheetStudio {
public:
    HeadlessRun& Run() { return run; }
    void SetSize(int width, int height) {
        run.Host().display.width = width;
        run.Host().display.height = height;
    }

    /// Builds the scene, lets `pose` set it up, runs a frame and draws it. The scene is gone from the next picture.
    template <typename Pose>
    platform::Picture Draw(const std::string& yaml, Pose&& pose) {
        SceneObject* scene = run.Build(yaml);
        pose(*scene);
        run.Frames();
        platform::Picture picture = renderer.DrawToPicture();
        scene->SetActive(false);
        scene->Destroy();
        return picture;
    }
    platform::Picture Draw(const std::string& yaml) {
        return Draw(yaml, [](SceneObject&) {});
    }

private:
    HeadlessRun run;
    platform::OffscreenContext context;
    Renderer renderer;
};

/// Copies `cell` into `sheet`, its top left corner at `left`, `top`.
inline void Paste(const platform::Picture& cell, platform::Picture& sheet, int left, int top) {
    for (int row = 0; row < cell.height; ++row)
        std::copy_n(&cell.At(0, row), cell.width, &sheet.At(left, top + row));
}

} // namespace topsix
