#pragma once

#include <string>
#include <string_view>

namespace topsix::playtest {

/// A script's line, taken apart from the left. Whatever is missing or malformed fails.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    /// A word with spaces in it stands in quotation marks.
    std::string Word();
    float Number();
    float Seconds();
    /// All that is left, as it is written.
    std::string Rest();
    void ExpectEnd() const;

private:
    std::string_view rest;
};

} // namespace topsix::playtest
