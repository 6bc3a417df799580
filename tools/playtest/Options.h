#pragma once

#include "platform/desktop/Viewport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace topsix::playtest {

struct Options {
    /// Empty for standard input.
    std::string script;
    /// Empty for a temporary folder.
    std::string dataFolder;
    std::string scene;
    std::uint64_t seed = 1;
    std::string locale = "en-US";
    std::optional<platform::Size> size;
    /// Whether a notch and a home bar take from the safe area.
    bool notch = false;
    bool draw = false;
    /// Each is ASSET.field=VALUE.
    std::vector<std::string> settings;

    /// A script's first line may be "# options: ...", which the command line overrides. Empty when only the help was
    /// asked for; throws on a faulty option.
    static std::optional<Options> Parse(int argumentCount, char** arguments);
};

} // namespace topsix::playtest
