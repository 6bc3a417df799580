#pragma once

// The ending that every sheet tool shares: draw the picture, write it as a PNG, and say what went wrong.

#include "platform/Files.h"

#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace topsix {

/// Writes what `draw` returns to `file`; the exit code of the tool named `tool`.
template <typename Draw>
int WriteSheet(std::string_view tool, const std::string& file, Draw&& draw) {
    try {
        const std::filesystem::path path = std::filesystem::absolute(file);
        platform::Files(path.parent_path()).Replace(path.filename().string(), draw().ToPng());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", tool, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace topsix
