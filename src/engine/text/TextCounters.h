#pragma once

namespace topsix {

/// How often the costly steps of showing text have run: `PerRun<TextCounters>()`.
struct TextCounters {
    long long shapings = 0;
    long long layouts = 0;
    long long glyphsRendered = 0;

    bool operator==(const TextCounters&) const = default;
};

} // namespace topsix
