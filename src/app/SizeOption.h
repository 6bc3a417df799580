/*
 * Adds the window size option to a command line and turns its text into a size, or into a command
 * line error that names the allowed range.
 */
#pragma once

#include "platform/desktop/Viewport.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace topsix {

/// Adds `--size WIDTHxHEIGHT` to a command line.
inline void AddSizeOption(CLI::App& commandLine, std::optional<platform::Size>& size, const std::string& help) {
    // Runs during parsing, not here, and writes through the reference, so `size` must outlive the
    // parse.
    const auto read = [&size](const std::string& text) {
        if (!(size = platform::Size::Parse(text)))
            throw CLI::ValidationError("--size",
                                       fmt::format("expected WIDTHxHEIGHT, each from {} to {}, found \"{}\"",
                                                   platform::Size::smallestSide, platform::Size::largestSide, text));
    };
    commandLine.add_option_function<std::string>("--size", read, help)->type_name("WIDTHxHEIGHT");
}

} // namespace topsix
