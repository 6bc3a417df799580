/*
 * Cuts text into lines and lines into fields, then regroups the fields by column for `Vertical`. A
 * file is read whole and takes the same path.
 */
#include "framework/core/utils/CsvHelper.h"

#include "engine/assets/Node.h"
#include "engine/core/Application.h"

namespace topsix::CsvHelper {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one part makes empty text give one empty field, and text that ends in a
    // separator give an empty last part.
    std::vector<std::string> parts(1);
    for (const char character : text) {
        if (character == separator)
            parts.emplace_back();
        else if (character != '\r')
            parts.back() += character;
    }
    return parts;
}

// Fields close up where a line is short, so an index in a column need not be the line's: "a,b",
// "c" and "d,e" give the columns a, c, d and b, e.
Table Columns(const Table& rows) {
    Table columns;
    for (const auto& row : rows) {
        columns.resize(std::max(columns.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i)
            columns[i].push_back(row[i]);
    }
    return columns;
}

} // namespace

Table ReadText(std::string_view text, ReadModes readMode, char lineSeperator, char fieldSeperator) {
    Table rows;
    for (const std::string& line : Split(text, lineSeperator))
        rows.push_back(Split(line, fieldSeperator));
    switch (readMode) {
    case ReadModes::Horizontal: return rows;
    case ReadModes::Vertical: return Columns(rows);
    }
    // Reached only with a value outside the enumeration.
    return {};
}

Table ReadFile(std::string_view csvFile, ReadModes readMode, char lineSeperator, char fieldSeperator) {
    const std::optional<std::string> text = App().Host().AssetFiles().Read(csvFile);
    if (!text)
        throw DataError("there is no asset file " + std::string(csvFile));
    return ReadText(*text, readMode, lineSeperator, fieldSeperator);
}

} // namespace topsix::CsvHelper
