#include "framework/debug/LogText.h"

#include "engine/core/Utf.h"

namespace topsix::LogText {

std::string Shortened(std::string_view message, int longest) {
    // Made well formed first, so that no cut falls inside a character.
    const std::string line = ToUtf8(ToUtf16(message.substr(0, message.find('\n'))));
    int characters = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        if ((line[i] & 0xC0) != 0x80 && characters++ == longest)
            return line.substr(0, i) + "…";
    return line;
}

} // namespace topsix::LogText
