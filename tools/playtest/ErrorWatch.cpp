/*
 * Collects logged errors through a listener and turns the first one into a failure in Check, on
 * the thread that calls it.
 */
#include "ErrorWatch.h"

#include "Failure.h"

#include <algorithm>

namespace topsix::playtest {

// The listener is the last member, so it goes before the mutex and the lists that it uses.
ErrorWatch::ErrorWatch()
    : listener([this](Log::Level level, std::string_view message) {
          const std::lock_guard lock(mutex);
          const auto excuses = [&](const std::string& text) { return message.find(text) != message.npos; };
          if (level == Log::Level::Error && std::ranges::none_of(allowed, excuses))
              errors.emplace_back(message);
      }) {}

void ErrorWatch::Allow(std::string text) {
    const std::lock_guard lock(mutex);
    allowed.push_back(std::move(text));
}

void ErrorWatch::Check() {
    const std::lock_guard lock(mutex);
    // The list is never emptied, so every later call fails again.
    if (!errors.empty())
        Fail("an error was logged: {}", errors.front());
}

} // namespace topsix::playtest
