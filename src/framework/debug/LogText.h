#pragma once

#include <string>
#include <string_view>

/// Log messages made fit for one line on the screen.
namespace topsix::LogText {

/// The first line of the message, cut after so many characters with an ellipsis.
std::string Shortened(std::string_view message, int longest);

} // namespace topsix::LogText
