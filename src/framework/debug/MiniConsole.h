#pragma once

#include "engine/scene/Template.h"
#include "framework/core/singletons/Singleton.h"
#include "framework/debug/Line.h"

#include <deque>
#include <mutex>

namespace topsix {

/// A log on the screen, for testers: the texts handed to `Log` come at the bottom of a panel after the frame, newest
/// last. It collects while hidden, and hears nothing of the engine's own log. Only the newest `maxLines` are kept.
class MiniConsole : public Singleton<MiniConsole> {
public:
    /// What is shown and hidden. Without one, a copy of `panelTemplate` is made below this.
    Handle<SceneObject> displayObject;
    Handle<MiniConsoles::Line> defaultLine;
    Template<> panelTemplate{"templates/debug/console_panel"};
    /// So that texts from any thread cannot heap up objects without end.
    int maxLines = 100;

    void Show();
    void Hide();
    /// From any thread, given a handle to the instance.
    void Log(std::string _text);

    void Check(const Checker& check) const;

private:
    void OnInstantiate() override;
    void OnAfterFrame() override;
    void AddLine(std::string text);

    MiniConsoles::Line* bLine = nullptr;
    std::deque<Handle<MiniConsoles::Line>> lines;
    std::mutex mutex;
    /// Guarded by `mutex`.
    std::vector<std::string> textBuffers;

    REFLECT(MiniConsole, Singleton, FIELDS(displayObject, defaultLine, panelTemplate, maxLines),
            METHODS(Show, Hide, Log))
};

} // namespace topsix
