#pragma once

#include <string_view>

namespace topsix::playtest {

class Device;

/// Types on the on-screen keyboard that is open, key by key, as a finger would. Korean is typed letter by letter.
/// A character that the panel on display lacks is reached through a panel key, or by a long press and a slide onto
/// the alternative. Fails when no key types it.
void TypeOnKeyboard(Device& device, std::string_view text);
/// Whether some panel of the open keyboard types each character of the text.
bool KeyboardTypes(std::string_view text);

} // namespace topsix::playtest
