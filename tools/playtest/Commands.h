#pragma once

#include <string>
#include <string_view>

namespace topsix::playtest {

class Arguments;
class Device;

/// Fails when there is no such command, or it does not succeed.
void RunCommand(std::string_view name, Device& device, Arguments& arguments);
/// One line for each command.
std::string CommandHelp();

} // namespace topsix::playtest
