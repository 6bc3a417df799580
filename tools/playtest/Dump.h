#pragma once

#include <string>

namespace topsix::playtest {

/// The state of the game as one line of JSON.
std::string Dump();
/// Fails unless the dump has that JSON value at that JSON pointer.
void Expect(const std::string& pointer, const std::string& value);

} // namespace topsix::playtest
