// Mends damaged saves: every replace keeps the previous readable copy as "<name>.bak", a read
// that finds the file unreadable keeps it aside and falls back to that copy.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace corvane {

class SaveGuard {
public:
    // Parses the content into the caller's record; false when the content is not readable.
    using Parser = std::function<bool(std::string_view)>;

    enum class Source { None, Main, Backup };

    // Reads the file with parse. An unreadable file is moved aside (never overwritten later),
    // then the backup is tried. None when neither could be read (a missing file is not logged).
    static Source Read(const std::filesystem::path& path, const Parser& parse);

    // Atomically replaces the file. The content it replaces becomes the backup when isReadable
    // accepts it; an unreadable one is moved aside instead, so the good backup stays.
    static bool Write(const std::filesystem::path& path, std::string_view content,
                      const Parser& isReadable);

    static std::filesystem::path BackupPath(const std::filesystem::path& path);
};

}  // namespace corvane
