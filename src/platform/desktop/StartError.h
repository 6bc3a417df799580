#pragma once

#include <stdexcept>

namespace topsix::platform {

/// The game cannot run here. The text is one line for the user.
class StartError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace topsix::platform
