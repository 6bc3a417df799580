#include "platform/PageAddress.h"

#include <fmt/format.h>

namespace topsix::platform {
namespace {

constexpr std::string_view scheme = "file://";

bool KeptAsItIs(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~/").find(c) != std::string_view::npos;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string FileAddress(std::string_view path) {
    std::string address(scheme);
    for (const char c : path)
        if (KeptAsItIs(c))
            address += c;
        else
            address += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return address;
}

std::optional<std::string> PathOfFileAddress(std::string_view address) {
    if (!address.starts_with(scheme) || !address.substr(scheme.size()).starts_with('/'))
        return std::nullopt;
    std::string path;
    for (std::size_t i = scheme.size(); i < address.size(); ++i) {
        const char c = address[i];
        // An escape cut short, such as "%4" at the end, fails this test and is refused below, as
        // "%" is not a kept byte.
        if (c == '%' && i + 2 < address.size() && HexValue(address[i + 1]) >= 0 && HexValue(address[i + 2]) >= 0) {
            const char decoded = static_cast<char>(HexValue(address[i + 1]) * 16 + HexValue(address[i + 2]));
            // A byte that needs no escape, or a NUL, was not written by `FileAddress`.
            if (decoded == '\0' || KeptAsItIs(decoded))
                return std::nullopt;
            path += decoded;
            i += 2;
        } else if (KeptAsItIs(c)) {
            path += c;
        } else {
            return std::nullopt;
        }
    }
    return path;
}

} // namespace topsix::platform
