#pragma once

#include "services/vendors/adjust/LocalAdjust.h"
#include "support/FrameworkTest.h"

namespace topsix {

/// A `FrameworkTest` that reads what the stand-ins of the outside SDKs have written.
class ServiceTest : public FrameworkTest {
protected:
    /// How many events with that token the attribution SDK's stand-in has written.
    int Tracked(const std::string& token) {
        int count = 0;
        for (const std::string& line : Lines(PerRun<LocalAdjust>().Events()))
            count += line.find("\"token\":\"" + token + "\"") != std::string::npos;
        return count;
    }
};

} // namespace topsix
