#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace topsix::platform {

/// The address of a file on this device, for a browser: "file://" and the absolute path, with every byte but
/// letters, digits, "-._~" and "/" written as "%XX".
std::string FileAddress(std::string_view path);

/// The path that a "file://" address names; empty for another address, or for one that is not written as
/// `FileAddress` writes it.
std::optional<std::string> PathOfFileAddress(std::string_view address);

} // namespace topsix::platform
