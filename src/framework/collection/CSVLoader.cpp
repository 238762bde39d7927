// See CSVLoader.h.
#include "framework/collection/CSVLoader.h"

#include <charconv>
#include <filesystem>
#include <unordered_set>

#include "engine/app/Application.h"
#include "engine/io/FileIO.h"
#include "engine/io/SaveGuard.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace corvane {

using engine::SaveGuard;
namespace {

// Returns a view into the caller's text, empty when all of it is blank. The line feed is not in
// the set, as lines are split before their fields are trimmed.
std::string_view Trim(std::string_view s) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Lines as a text reader sees them: split at "\n", a trailing "\r" dropped, and no empty last
// line after the final line end.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Empty lines in the middle are kept, so an index in the result matches the line's place
        // in the file: "a\r\n\nb" gives "a", "" and "b".
        std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// A row is exactly two integers around one comma: "3,1" gives Image 3 and Clear 1, while "3",
// "3,1,0" and "3,x" give nothing.
std::optional<LevelInfo> ParseRow(std::string_view line) {
    std::size_t comma = line.find(',');
    if (comma == std::string_view::npos || line.find(',', comma + 1) != std::string_view::npos)
        return std::nullopt;
    auto image = CSVLoader::ParseInt(line.substr(0, comma));
    auto clear = CSVLoader::ParseInt(line.substr(comma + 1));
    if (!image || !clear) return std::nullopt;
    return LevelInfo{*image, *clear};
}

}  // namespace

// Accepts a whole decimal number with blanks around it and an optional plus sign, which from_chars
// would refuse by itself: " +7 " gives 7.
std::optional<std::int32_t> CSVLoader::ParseInt(std::string_view field) {
    field = Trim(field);
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    if (field.empty() || field.front() == '+') return std::nullopt;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Both tests are needed: from_chars reports 2147483648 as out of range through the error, but
    // stops without one at the "x" of "12x", where only the end pointer shows the leftover.
    if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
    return value;
}

// Splits the text into rows and rejected lines without failing as a whole; the caller judges the
// result by complete and the row count. The header counts in lines but its wording is not checked
// here.
CSVLoader::Parsed CSVLoader::Parse(std::string_view text) {
    Parsed parsed;
    auto lines = SplitLines(text);
    parsed.lines = static_cast<int>(lines.size());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (auto row = ParseRow(lines[i])) {
            parsed.rows.push_back(*row);
        } else {
            // The index counts from the header as 0, so the first data line is 1. The line is
            // copied because the views point into the caller's text.
            parsed.invalid.emplace_back(static_cast<int>(i), std::string(lines[i]));
        }
    }
    // We always end the file with a line end; a last line without one is either a whole row
    // (an edited file) or the cut-off tail of a damaged one.
    parsed.complete = !text.empty() && (text.back() == '\n' ||
                                        (lines.size() > 1 && ParseRow(lines.back()).has_value()));
    return parsed;
}

bool CSVLoader::IsReadable(std::string_view text) {
    Parsed parsed = Parse(text);
    if (!parsed.complete) return false;
    // Without a single readable row only a bare header is a record (of no pictures).
    if (parsed.rows.empty())
        return parsed.lines == 1 && Trim(text.substr(0, text.find('\n'))) == Header;
    return true;
}

// Every line gets its line end, the last one too, which is what Parse takes as the sign of a whole
// file. An empty list gives the bare header, the one form without rows that IsReadable accepts.
std::string CSVLoader::Format(const std::vector<LevelInfo>& levelInfos) {
    std::string text = std::string(Header) + "\n";
    for (const LevelInfo& info : levelInfos) {
        text += std::to_string(info.Image) + "," + std::to_string(info.Clear) + "\n";
    }
    return text;
}

// Construction already works on the disk: it may create, restore or extend the player's file
// before the object is first used.
CSVLoader::CSVLoader()
    : resourcePath(CSV_FILE_NAME),
      persistentPath((engine::Application::PersistentDataPath() /
                      (std::string(CSV_FILE_NAME) + CSV_FILE_EXTENSION))
                         .generic_string()) {
    engine::Log::Info("CSV file path: " + persistentPath);
    EnsureFile();
}

// Tries three sources in order: the player's file, its readable backup, then the table in the
// resources. The first two may lack pictures added to the resources since, so they are merged; the
// third is that table itself and needs no merge.
void CSVLoader::EnsureFile() {
    if (engine::FileIO::Exists(persistentPath)) {
        engine::Log::Info("CSV file already exists at " + persistentPath);
        MergeResourceRows();
        return;
    }
    // A damaged file kept aside leaves only the backup: start from it, not from a blank record.
    auto backup = engine::FileIO::Read(SaveGuard::BackupPath(persistentPath));
    if (backup && IsReadable(*backup)) {
        // Written before the merge, because the merge reads the record back through
        // persistentPath.
        engine::FileIO::WriteAtomic(persistentPath, *backup);
        engine::Log::Warning("CSV file restored from its backup at " + persistentPath);
        MergeResourceRows();
        return;
    }
    auto text = engine::Resources::LoadText(resourcePath);
    if (!text) {
        engine::Log::Error(std::string("CSV file not found in Resources folder: ") + CSV_FILE_NAME);
        return;
    }
    if (engine::FileIO::WriteAtomic(persistentPath, *text)) {
        engine::Log::Info("Initial CSV file copied to " + persistentPath);
    }
}

// Appends the resource rows whose Image the player's record lacks and leaves its own rows alone,
// so progress survives. With a record of 1,1 and 2,0 and resources of 1,0, 2,0 and 3,0, the result
// is 1,1, 2,0 and 3,0.
void CSVLoader::MergeResourceRows() {
    auto text = engine::Resources::LoadText(resourcePath);
    if (!text) return;
    std::vector<LevelInfo> rows = LoadCSV();
    std::unordered_set<std::int32_t> known;
    for (const LevelInfo& row : rows) known.insert(row.Image);
    int added = 0;
    for (const LevelInfo& row : Parse(*text).rows) {
        // insert reports false for an Image seen before, which also skips a repeated Image within
        // the resource table.
        if (known.insert(row.Image).second) {
            rows.push_back(row);
            ++added;
        }
    }
    // Without new pictures nothing is written, so an ordinary start leaves the file as it is.
    if (added == 0) return;
    SaveCSV(rows);
    engine::Log::Info("Added " + std::to_string(added) + " new pictures to " + persistentPath);
}

// Builds the test that decides whether a text counts as the record at this path. The backup's rows
// are counted now, not when the test runs: with 10 rows in the backup, a file of 9 is refused and
// one of 10 accepted. Without a readable backup the limit is 0. The test keeps the raw pointer
// out, so the target must outlive it.
std::function<bool(std::string_view)> CSVLoader::RecordParser(const std::string& path,
                                                              Parsed* out) {
    // Our writes never drop rows, so a file with fewer rows than its own backup was cut short
    // at a line end: the backup holds more of the player's pictures.
    std::size_t backupRows = 0;
    if (auto backup = engine::FileIO::Read(SaveGuard::BackupPath(path));
        backup && IsReadable(*backup))
        backupRows = Parse(*backup).rows.size();
    return [backupRows, out](std::string_view text) {
        if (!IsReadable(text)) return false;
        Parsed parsed = Parse(text);
        if (parsed.rows.size() < backupRows) return false;
        // Filled only once the text has passed every check, so a refused text leaves the caller's
        // result untouched.
        if (out) *out = std::move(parsed);
        return true;
    };
}

// If no text passes the parser, parsed keeps its initial state and the caller gets an empty list,
// the same result as for a record without pictures; only the log tells them apart.
std::vector<LevelInfo> CSVLoader::LoadCSV() {
    Parsed parsed;
    SaveGuard::Source source =
        SaveGuard::Read(persistentPath, RecordParser(persistentPath, &parsed));
    if (source == SaveGuard::Source::None) {
        engine::Log::Error("Error reading CSV file: Could not find file '" + persistentPath + "'");
    } else {
        engine::Log::Info("Read " + std::to_string(parsed.lines) + " lines from " + persistentPath);
        // Rejected lines are reported here because callers receive just the rows.
        for (const auto& [index, line] : parsed.invalid) {
            engine::Log::Warning("Invalid data in line " + std::to_string(index) + ": " + line);
        }
    }
    engine::Log::Info("Loaded " + std::to_string(parsed.rows.size()) + " level infos");
    return parsed.rows;
}

bool CSVLoader::Write(const std::vector<LevelInfo>& levelInfos) {
    std::string text = Format(levelInfos);
    // No output is passed: saving needs the parser's verdict, not the rows.
    if (!SaveGuard::Write(persistentPath, text, RecordParser(persistentPath, nullptr))) {
        engine::Log::Error("Error saving CSV file: cannot write " + persistentPath);
        return false;
    }
    engine::Log::Info("Saved " + std::to_string(levelInfos.size()) + " level infos to " +
                      persistentPath);
    return true;
}

// Drops the result of Write, so a caller learns of a failure only from the log; code that must
// react to one calls Write itself.
void CSVLoader::SaveCSV(const std::vector<LevelInfo>& levelInfos) {
    Write(levelInfos);
}

// Reads the whole record, changes one row and saves everything again. The level number is matched
// with Image, not with the row's position, and the search ends at the first match.
void CSVLoader::UpdateLevelClearStatus(int levelNumber, bool isCleared) {
    std::vector<LevelInfo> rows = LoadCSV();
    for (LevelInfo& row : rows) {
        if (row.Image != levelNumber) continue;
        row.Clear = isCleared ? 1 : 0;
        SaveCSV(rows);
        engine::Log::Info("Updated level " + std::to_string(levelNumber) + " clear status to " +
                          (isCleared ? "cleared" : "not cleared"));
        return;
    }
    engine::Log::Warning("Level " + std::to_string(levelNumber) + " not found in the CSV file");
}

void CSVLoader::ResetAllLevelsClearStatus() {
    std::vector<LevelInfo> rows = LoadCSV();
    for (LevelInfo& row : rows) row.Clear = 0;
    // Write is used instead of SaveCSV for its result, so the closing message appears only after a
    // successful save.
    if (!Write(rows)) {
        engine::Log::Error("Error resetting level clear statuses: cannot write " + persistentPath);
        return;
    }
    engine::Log::Info("Reset clear status of all " + std::to_string(rows.size()) + " levels to 0");
}

}  // namespace corvane
