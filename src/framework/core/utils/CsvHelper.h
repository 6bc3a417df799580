#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace topsix::CsvHelper {

/// `Vertical` gives a list for each column, to which a short line adds nothing; `Horizontal` one for each line.
enum class ReadModes { Vertical, Horizontal };

using Table = std::vector<std::vector<std::string>>;

/// There is no quoting. Empty lines and fields stay; carriage returns go.
Table ReadText(std::string_view text, ReadModes readMode, char lineSeperator = '\n', char fieldSeperator = ',');
/// The same for a file under `assets/`, named with its extension. Throws `DataError` when there is none.
Table ReadFile(std::string_view csvFile, ReadModes readMode, char lineSeperator = '\n', char fieldSeperator = ',');

} // namespace topsix::CsvHelper
