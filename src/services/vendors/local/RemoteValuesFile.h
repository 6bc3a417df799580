#pragma once

#include <map>
#include <string>

namespace topsix {

namespace platform {
class Files;
}

/// The values that a stand-in for an outside service hands out as if they came from its server: a JSON object in
/// the data folder, such as {"skipQuestionAt2": 4, "fastSkipMenu2": false}. A value becomes the text that the
/// service would give: a string as it is, a number in decimals with a point, a boolean "True" or "False".
///
/// A missing file gives no values; one that is no JSON object gives none either and logs a warning. Any thread.
std::map<std::string, std::string> ReadRemoteValuesFile(const platform::Files& files, const std::string& name);

} // namespace topsix
