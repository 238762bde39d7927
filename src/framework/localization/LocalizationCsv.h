// Reads the comma-separated source tables of the languages (RFC 4180: quoted cells may hold
// commas, quotes written twice and line breaks). Design time only: the build turns the tables
// into the language assets, and the running game never reads a CSV file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class LocalizationCsv {
public:
    using Row = std::vector<std::string>;
    struct Line {
        int number = 0;  // 1-based line of the row's first character, for messages
        Row cells;
    };

    // Rows in order; blank lines are skipped. False with `error` ("line N: ...") on an
    // unterminated quote or text after a closing quote.
    static bool Parse(std::string_view text, std::vector<Line>& rows, std::string& error);
};

}  // namespace corvane
