#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The one log. It may be written from any thread; messages go to standard error and to every listener.
namespace topsix::Log {

enum class Level { Info, Warning, Error };

/// Logs the message as it is. Use this for text that is not a format.
void Write(Level level, std::string_view message);

/// Messages below this level reach the listeners, but not standard error.
void PrintFrom(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every message while it lives, on the thread that logs it and one message at a time. It must not log.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> onMessage);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> onMessage;
};

} // namespace topsix::Log
