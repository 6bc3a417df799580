#pragma once

#include "platform/Files.h"
#include "services/vendors/adjust/LocalAdjust.h"
#include "services/vendors/local/JsonLinesLog.h"
#include "support/FrameworkTest.h"

#include <sstream>

namespace topsix {

/// A `FrameworkTest` that reads what the stand-ins of the outside SDKs have written.
class ServiceTest : public FrameworkTest {
protected:
    /// The lines written so far.
    std::vector<std::string> Lines(JsonLinesLog& log) {
        log.Flush();
        std::vector<std::string> lines;
        std::istringstream text(host.DataFiles().Read(log.Name()).value_or(""));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    /// How many events with that token the attribution SDK's stand-in has written.
    int Tracked(const std::string& token) {
        int count = 0;
        for (const std::string& line : Lines(PerRun<LocalAdjust>().Events()))
            count += line.find("\"token\":\"" + token + "\"") != std::string::npos;
        return count;
    }
};

} // namespace topsix
