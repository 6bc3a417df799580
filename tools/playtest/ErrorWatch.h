#pragma once

#include "platform/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace topsix::playtest {

/// Notes the errors that any thread logs.
class ErrorWatch {
public:
    ErrorWatch();

    /// From now on an error that holds this text does not count.
    void Allow(std::string text);
    /// Fails once an error that counts has been logged.
    void Check();

private:
    std::mutex mutex;
    std::vector<std::string> allowed;
    std::vector<std::string> errors;
    Log::Listener listener;
};

} // namespace topsix::playtest
