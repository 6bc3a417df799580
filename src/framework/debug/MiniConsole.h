#pragma once

#include "engine/scene/Template.h"
#include "framework/core/singletons/Singleton.h"
#include "framework/debug/Line.h"
#include "platform/Log.h"

#include <deque>
#include <memory>
#include <mutex>

namespace topsix {

/// A log on the screen, for testers: what is handed to it, and what the engine logs, comes at the bottom of a panel
/// after the frame, newest last. It collects while hidden. Only the newest `maxLines` are kept.
class MiniConsole : public Singleton<MiniConsole> {
    using Level = topsix::Log::Level;

public:
    /// What is shown and hidden. Without one, a copy of `panelTemplate` is made below this.
    Handle<SceneObject> displayObject;
    Handle<MiniConsoles::Line> defaultLine;
    Template<> panelTemplate{"templates/debug/console_panel"};
    int maxLines = 100;
    /// For what the engine logs as such.
    Color warningColor = Color::White();
    Color errorColor = Color::White();

    void Show();
    void Hide();
    /// From any thread, given a handle to the instance.
    void Log(std::string _text) { Add(std::move(_text), Level::Info); }

    void Check(const Checker& check) const;

private:
    struct Text {
        std::string text;
        Level level;
    };

    void OnInstantiate() override;
    void OnUninstantiate() override;
    void OnAfterFrame() override;
    void Add(std::string text, Level level);
    void AddLine(const Text& text);

    MiniConsoles::Line* bLine = nullptr;
    std::deque<Handle<MiniConsoles::Line>> lines;
    std::mutex mutex;
    /// Guarded by `mutex`.
    std::vector<Text> textBuffers;
    std::unique_ptr<topsix::Log::Listener> engineLog;

    REFLECT(MiniConsole, Singleton,
            FIELDS(displayObject, defaultLine, panelTemplate, maxLines, warningColor, errorColor),
            METHODS(Show, Hide, Log))
};

} // namespace topsix
