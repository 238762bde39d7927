// See LocalizationCsv.h.
#include "framework/localization/LocalizationCsv.h"

namespace corvane {

// Splits the text into rows of cells in one pass, with a single index that moves only forward. The
// line counter also counts breaks inside quoted cells, so the number kept for a later row still
// matches the file. On an error, the rows finished before it stay in the output.
bool LocalizationCsv::Parse(std::string_view text, std::vector<Line>& rows, std::string& error) {
    rows.clear();
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a spreadsheet's BOM
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        Line row{line, {}};
        std::string cell;
        bool rowDone = false;
        while (!rowDone) {
            cell.clear();
            if (i < text.size() && text[i] == '"') {
                int startLine = line;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    char c = text[i++];
                    if (c == '"') {
                        // Two quotes in a row stand for one and the cell goes on: "a""b" reads as
                        // a"b.
                        if (i < text.size() && text[i] == '"') {
                            cell += '"';
                            ++i;
                        } else {
                            closed = true;
                            break;
                        }
                    } else {
                        if (c == '\n') ++line;
                        cell += c;
                    }
                }
                if (!closed) {
                    error = "line " + std::to_string(startLine) + ": a quoted cell never ends";
                    return false;
                }
                if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    error = "line " + std::to_string(line) + ": text after a closing quote";
                    return false;
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                    cell += text[i++];
            }
            row.cells.push_back(cell);
            if (i < text.size() && text[i] == ',') {
                // A comma promises another cell even at the end of the text, so "a," gives two
                // cells, the second empty.
                ++i;
                continue;
            }
            // CR LF, a lone LF and a lone CR each end one row.
            if (i < text.size() && text[i] == '\r') ++i;
            if (i < text.size() && text[i] == '\n') ++i;
            ++line;
            rowDone = true;
        }
        // Only a single cell of spaces or tabs is blank; a row holding just a comma has two cells
        // and is kept.
        bool blank =
            row.cells.size() == 1 && row.cells[0].find_first_not_of(" \t") == std::string::npos;
        if (!blank) rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace corvane
