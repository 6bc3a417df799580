#include "framework/core/utils/Guid.h"

#include "engine/core/Random.h"

#include <fmt/core.h>

namespace topsix {

std::string NewGuid() {
    // A generator holds 64 bits, so each half gets its own.
    const std::uint64_t high = Random().Bits();
    const std::uint64_t low = Random().Bits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 48 & 0x3FFF), low & 0xFFFF'FFFF'FFFF);
}

} // namespace topsix
