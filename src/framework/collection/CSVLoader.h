// The picture collection record "Unlock_Image.csv" in the persistent data folder: a header
// "image,clear" and one "{picture},{0|1}" line per picture, seeded from the built-in resource
// "Unlock_Image". Every component that needs the record makes its own loader; all share the file.
// Writes are atomic and keep the previous copy as "Unlock_Image.csv.bak"; an unreadable file is
// kept aside and the backup read instead. A damaged line is skipped, never the rest of the file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/collection/LevelInfo.h"

namespace corvane {

class CSVLoader {
public:
    static constexpr const char* CSV_FILE_NAME = "Unlock_Image";
    static constexpr const char* CSV_FILE_EXTENSION = ".csv";
    static constexpr const char* Header = "image,clear";

    // Makes sure the file exists (restored from its backup, or copied from the resource) and
    // appends the rows of pictures the resource lists but the file does not yet have.
    CSVLoader();

    std::vector<LevelInfo> LoadCSV();
    void SaveCSV(const std::vector<LevelInfo>& levelInfos);
    void UpdateLevelClearStatus(int levelNumber, bool isCleared);
    void ResetAllLevelsClearStatus();
    const std::string& GetSavePath() const { return persistentPath; }

    // The rows of a record's text; damaged lines are skipped and reported in `invalid`.
    struct Parsed {
        std::vector<LevelInfo> rows;
        std::vector<std::pair<int, std::string>> invalid;  // (line index, text)
        int lines = 0;                                     // header included
        bool complete = false;  // not cut off: the text ends with a line end or a whole row
    };
    static Parsed Parse(std::string_view text);
    // A file worth reading: not cut short, and not all of its data lines damaged.
    static bool IsReadable(std::string_view text);
    // Accepts a readable record that holds no fewer rows than the backup beside `path`; fills
    // `out` (when given) with what it accepted.
    static std::function<bool(std::string_view)> RecordParser(const std::string& path, Parsed* out);
    static std::string Format(const std::vector<LevelInfo>& levelInfos);
    // Parses one decimal integer; blanks around it and a sign are accepted.
    static std::optional<std::int32_t> ParseInt(std::string_view field);

    std::string resourcePath;
    std::string persistentPath;

private:
    // Writes the rows; false (and an error line) when the file could not be replaced.
    bool Write(const std::vector<LevelInfo>& levelInfos);
    void EnsureFile();
    void MergeResourceRows();
};

}  // namespace corvane
