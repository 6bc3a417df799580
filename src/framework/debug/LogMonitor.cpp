/*
 * Gathers warnings and errors from a log listener and writes them to labels once a frame. `Hear`
 * and `OnFrame` share `heard` under the mutex, so messages may come from other threads. The
 * listener lives from `OnEnable` to `OnDisable`, but the counts carry on across both.
 */
#include "framework/debug/LogMonitor.h"

#include "engine/assets/Checker.h"
#include "framework/debug/LogText.h"

#include <fmt/format.h>

namespace topsix {

void LogMonitor::Check(const Checker& check) const {
    check.Positive(longestMessage);
}

void LogMonitor::OnEnable() {
    listener =
        std::make_unique<Log::Listener>([this](Log::Level level, std::string_view message) { Hear(level, message); });
}

void LogMonitor::OnDisable() {
    listener.reset();
}

void LogMonitor::Hear(Log::Level level, std::string_view message) {
    if (level == Log::Level::Info)
        return;
    const std::lock_guard lock(mutex);
    ++(level == Log::Level::Error ? heard.errors : heard.warnings);
    heard.newest = LogText::Shortened(message, longestMessage);
    heard.changed = true;
}

void LogMonitor::OnFrame() {
    Heard now;
    {
        const std::lock_guard lock(mutex);
        // Cleared under the same lock as the copy, so no message slips between them. It starts out
        // true, so the first frame writes the zeros.
        if (!std::exchange(heard.changed, false))
            return;
        // Copied so that the labels are set without holding up a thread that logs.
        now = heard;
    }
    if (counts)
        counts->SetText(fmt::format("warnings {}   errors {}", now.warnings, now.errors));
    if (newest)
        newest->SetText(now.newest);
}

} // namespace topsix
