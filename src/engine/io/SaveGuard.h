// Mends damaged saves: every replace keeps the previous readable copy as "<name>.bak", a read
// that finds the file unreadable keeps it aside and falls back to that copy. A file that is
// there but cannot be read (a folder, a FIFO, EIO, EACCES) is treated like a damaged one and
// is never written over: when it cannot be moved aside, saves to its name are refused.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

class SaveGuard {
public:
    // Parses the content into the caller's record; false when the content is not readable.
    using Parser = std::function<bool(std::string_view)>;

    enum class Source { None, Main, Backup };

    // Reads the file with parse. An unreadable file is moved aside (never overwritten later),
    // then the backup is tried. None when neither could be read (a missing file is not logged).
    static Source Read(const std::filesystem::path& path, const Parser& parse);

    // Atomically replaces the file. Content that isReadable refuses is not written at all (the
    // old file stays). The content it replaces becomes the backup when isReadable accepts it;
    // an unreadable one is moved aside instead, so the good backup stays.
    static bool Write(const std::filesystem::path& path, std::string_view content,
                      const Parser& isReadable);

    static std::filesystem::path BackupPath(const std::filesystem::path& path);
};

}  // namespace engine
