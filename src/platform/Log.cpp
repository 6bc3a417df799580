/*
 * Sends each message to standard error, if its level is high enough, and then to the listeners in
 * the order they were made. One mutex guards the list, the threshold and the output, and it stays
 * held while listeners run.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace topsix::Log {
namespace {

std::mutex mutex;
std::vector<Listener*> listeners;
Level printedFrom = Level::Info;

const char* Prefix(Level level) {
    switch (level) {
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    default: return "";
    }
}

} // namespace

void Write(Level level, std::string_view message) {
    const std::lock_guard lock(mutex);
    if (level >= printedFrom)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    for (Listener* listener : listeners)
        listener->onMessage(level, message);
}

void PrintFrom(Level level) {
    const std::lock_guard lock(mutex);
    printedFrom = level;
}

Listener::Listener(std::function<void(Level, std::string_view)> onMessage) : onMessage(std::move(onMessage)) {
    const std::lock_guard lock(mutex);
    listeners.push_back(this);
}

// Waits for a message that is being delivered, so none arrives once this returns.
Listener::~Listener() {
    const std::lock_guard lock(mutex);
    std::erase(listeners, this);
}

} // namespace topsix::Log
