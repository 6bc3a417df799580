#pragma once

#include "engine/text/Label.h"
#include "platform/Log.h"

#include <memory>
#include <mutex>

namespace topsix {

/// Counts the warnings and errors that the log hears while this runs, and shows the newest of them.
class LogMonitor : public Component {
public:
    Handle<Label> counts;
    Handle<Label> newest;
    /// Longer messages are cut, in characters.
    int longestMessage = 120;

    void Check(const Checker& check) const;

private:
    struct Heard {
        int warnings = 0;
        int errors = 0;
        std::string newest;
        bool changed = true;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Hear(Log::Level level, std::string_view message);

    std::mutex mutex;
    Heard heard;
    std::unique_ptr<Log::Listener> listener;

    REFLECT(LogMonitor, Component, FIELDS(counts, newest, longestMessage))
};

} // namespace topsix
