// See LocalizationImport.h.
#include "framework/localization/LocalizationImport.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "framework/localization/LocalizationCsv.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/TextFormat.h"

namespace corvane {
namespace {

// Builds the language configuration from CSV tables and checks the translations against the
// default language. Import reads the language list first, because the columns of the text tables
// are matched to positions in it, and then adds each row's texts to those languages. Errors are
// gathered across rows and tables, and the configuration is handed out only when there are none,
// after Check has added its warnings. TextsJson writes a language in the form that
// LocalizationData::ParseTexts reads.
std::string Clean(std::string cell) {
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\r') continue;
        // A backslash followed by n, typed as two characters in the cell, becomes a real line
        // break.
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out += '\n';
            ++i;
            continue;
        }
        out += cell[i];
    }
    // Trimming comes after that replacement, so breaks typed at either end of a cell are removed
    // too.
    auto first = out.find_first_not_of(" \t\n");
    if (first == std::string::npos) return {};
    auto last = out.find_last_not_of(" \t\n");
    return out.substr(first, last - first + 1);
}

// The match is exact, including case; an unknown id gives an empty result, which callers report as
// an error.
std::optional<DeviceLanguage> ShortId(const std::string& id) {
    for (const auto& pair : LocalizationService::pairs())
        if (pair.Id == id) return pair.Language;
    return std::nullopt;
}

// An empty cell means false. Any other spelling, such as "TRUE", gives no value, so a typo is
// reported and not taken as false.
std::optional<bool> Flag(const std::string& text) {
    if (text == "true" || text == "yes" || text == "1") return true;
    if (text == "false" || text == "no" || text == "0" || text.empty()) return false;
    return std::nullopt;
}

}  // namespace

std::string LocalizationImport::TextsAssetPath(DeviceLanguage language) {
    return "localization/" + LocalizationService::GetId(language);
}

LocalizationImport::Result LocalizationImport::Import(const Table& languages,
                                                      const std::vector<Table>& texts) {
    Result result;
    auto config = std::make_shared<LocalizationsConfig>();
    config->CsvFile = languages.name;
    // Only records the problem; each caller decides whether to skip the row, skip the table or
    // stop.
    auto fail = [&](const std::string& where, const std::string& message) {
        result.errors.push_back(where + ": " + message);
    };

    std::vector<LocalizationCsv::Line> rows;
    std::string error;
    if (!LocalizationCsv::Parse(languages.text, rows, error)) {
        fail(languages.name, error);
        return result;
    }
    const std::vector<std::string> columns = {"Id", "Name", "LocalizedTitle", "IsAvailable",
                                              "IsDefault"};
    // The header cells are compared without Clean, so even an extra space in one is refused.
    if (rows.empty() || rows[0].cells != columns) {
        fail(languages.name, "the header must be Id,Name,LocalizedTitle,IsAvailable,IsDefault");
        return result;
    }
    std::map<std::string, std::size_t> languageAt;  // short id -> position in the list
    int defaults = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        std::string where = languages.name + ": line " + std::to_string(row.number);
        if (row.cells.size() != columns.size()) {
            fail(where, "expected 5 cells, found " + std::to_string(row.cells.size()));
            continue;
        }
        std::string id = Clean(row.cells[0]);
        auto language = ShortId(id);
        auto available = Flag(Clean(row.cells[3]));
        auto isDefault = Flag(Clean(row.cells[4]));
        if (!language) {
            fail(where, "'" + id + "' is not one of the game's language ids");
            continue;
        }
        if (languageAt.count(id)) {
            fail(where, "language '" + id + "' is listed twice");
            continue;
        }
        if (!available || !isDefault) {
            fail(where, "IsAvailable and IsDefault are true or false");
            continue;
        }
        LocalizationData data;
        data.Id = *language;
        data.Name = Clean(row.cells[1]);
        data.LocalizedTitle = Clean(row.cells[2]);
        data.IsAvailable = *available;
        data.TextsAsset = TextsAssetPath(*language);
        if (data.Name.empty()) data.Name = std::string(ToString(*language));
        // The row is still added after this error, so its default flag is counted.
        if (data.LocalizedTitle.empty()) fail(where, "LocalizedTitle is empty");
        if (*isDefault) {
            ++defaults;
            config->DefaultLanguageId = *language;
        }
        // Taken before Add, so it is the index of the new entry as long as Add appends: with two
        // languages in the list, the third gets 2.
        languageAt[id] = config->Languages.size();
        config->Add(std::move(data));
    }
    if (defaults != 1) fail(languages.name, "exactly one language must be IsDefault");

    // Shared by all the text tables, so a key may appear once across them all, not once per table.
    std::map<std::string, std::string> keyFile;  // key -> the table that has it
    for (const auto& table : texts) {
        if (!LocalizationCsv::Parse(table.text, rows, error)) {
            fail(table.name, error);
            continue;
        }
        if (rows.empty()) continue;
        const auto& header = rows[0].cells;
        if (header.empty() || Clean(header[0]) != "key") {
            fail(table.name, "the first column must be \"key\"");
            continue;
        }
        // For each header cell, the index of its language in config->Languages. An empty entry
        // means the column is skipped, as for the key column itself.
        std::vector<std::optional<std::size_t>> column(header.size());
        std::set<std::string> seen;
        for (std::size_t c = 1; c < header.size(); ++c) {
            std::string id = Clean(header[c]);
            if (!ShortId(id)) {
                fail(table.name, "column '" + id + "' is not one of the game's language ids");
            } else if (!seen.insert(id).second) {
                // A known id that is missing from the language list passes without an error; its
                // column stays empty and its cells are not imported.
                fail(table.name, "column '" + id + "' appears twice");
            } else if (auto at = languageAt.find(id); at != languageAt.end()) {
                column[c] = at->second;
            }
        }
        for (const auto& [id, at] : languageAt) {
            if (!seen.count(id))
                result.warnings.push_back(table.name + ": no column for '" + id + "'");
        }
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const auto& row = rows[r];
            // The first cell exists in every row, since the parser adds at least one cell before
            // it ends a row.
            std::string key = Clean(row.cells[0]);
            std::string where = table.name + ": line " + std::to_string(row.number);
            if (key.empty()) {
                fail(where, "the key is empty");
                continue;
            }
            // A row whose key starts with # is skipped before the key is recorded, so such rows
            // may repeat.
            if (key[0] == '#') continue;
            if (auto other = keyFile.find(key); other != keyFile.end()) {
                fail(where, "key '" + key + "' is already in " + other->second);
                continue;
            }
            keyFile[key] = table.name;
            if (row.cells.size() > header.size())
                fail(where, "more cells than the header has columns");
            for (std::size_t c = 1; c < header.size(); ++c) {
                if (!column[c]) continue;
                // A short row is allowed: with four header columns and two cells, the last two
                // languages get an empty text, which Check can then report.
                std::string value = c < row.cells.size() ? Clean(row.cells[c]) : std::string();
                config->Languages[*column[c]].Texts.push_back({key, value});
            }
        }
    }
    if (result.errors.empty()) {
        // The table warnings come first, followed by what Check finds.
        result.warnings = [&] {
            auto found = Check(*config);
            found.insert(found.begin(), result.warnings.begin(), result.warnings.end());
            return found;
        }();
        result.config = std::move(config);
    }
    return result;
}

// Measures every language against the default one, key by key. Keys that only another language has
// are not reported, because the loop follows the default language's texts.
std::vector<std::string> LocalizationImport::Check(const LocalizationsConfig& config) {
    std::vector<std::string> problems;
    const LocalizationData* reference = nullptr;
    for (const auto& data : config.Languages)
        if (data.Id == config.DefaultLanguageId) reference = &data;
    if (!reference) {
        problems.push_back("the default language has no table");
        return problems;
    }
    // The default language goes through the same loop, so its own empty texts and broken
    // placeholders are reported too.
    for (const auto& data : config.Languages) {
        std::map<std::string, std::string> texts;
        // The last entry with a key wins, as in LocalizationData::Init.
        for (const auto& entry : data.Texts) texts[entry.Key] = entry.Value;
        std::string id = LocalizationService::GetId(data.Id);
        for (const auto& entry : reference->Texts) {
            auto it = texts.find(entry.Key);
            if (it == texts.end() || it->second.empty()) {
                problems.push_back(id + ": '" + entry.Key + "' has no text");
                continue;
            }
            // An empty result marks broken placeholders. If the default text is broken, it is
            // reported once under the default language, and the other languages are not compared
            // with it.
            auto want = TextFormat::Placeholders(entry.Value);
            auto have = TextFormat::Placeholders(it->second);
            if (!have) {
                problems.push_back(id + ": '" + entry.Key +
                                   "' has a broken placeholder: " + it->second);
            } else if (want) {
                // Order is free but the number of uses counts: 0, 1 matches 1, 0, while 0, 0 does
                // not match a single 0.
                std::multiset<std::string> a(want->begin(), want->end());
                std::multiset<std::string> b(have->begin(), have->end());
                if (a != b)
                    problems.push_back(
                        id + ": '" + entry.Key +
                        "' has other placeholders than the default language: " + it->second);
            }
        }
    }
    return problems;
}

// The ordered JSON type keeps the fields as inserted, so the same data gives the same text each
// time. ParseTexts checks the Id written here and does not read Name.
std::string LocalizationImport::TextsJson(const LocalizationData& data) {
    nlohmann::ordered_json doc;
    doc["Id"] = static_cast<int>(data.Id);
    doc["Name"] = data.Name;
    auto& list = doc["Texts"] = nlohmann::ordered_json::array();
    // The library turns a list of pairs that each start with a string into an object, so this adds
    // one object per text.
    for (const auto& entry : data.Texts)
        list.push_back({{"Key", entry.Key}, {"Value", entry.Value}});
    return doc.dump(1) + "\n";
}

}  // namespace corvane
