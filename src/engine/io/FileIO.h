// Whole-file reads and crash-safe writes. A write goes to a temporary file in the same folder,
// is flushed to disk and renamed over the old file, and the folder is synced, so a crash leaves
// either the old or the new content, never a half-written file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileIO {
public:
    // The whole file; nullopt when it is missing or unreadable (no log line: callers decide).
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // Atomically replaces the file's content; creates missing parent folders. Logs and returns
    // false on failure, leaving the old file as it was.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view content);

    // Moves a damaged file aside as "<name>.damaged-<n>" so a later write cannot destroy what
    // may still be recovered. Returns the new path, or nullopt when nothing was moved.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);

    static bool Exists(const std::filesystem::path& path);
    static bool Remove(const std::filesystem::path& path);
};

}  // namespace engine
