// Whole-file reads and crash-safe writes. A write goes to a temporary file in the same folder,
// is flushed to disk and renamed over the old file, and the folder is synced, so a crash leaves
// either the old or the new content, never a half-written file. Reads never throw and never
// block: a folder, a FIFO or a device in place of a file is a read error like EIO or EACCES.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a read found. Missing and Failed differ for the saves: a missing file is a first start,
// a file that is there but cannot be read may still hold the player's latest data.
struct FileRead {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Missing;
    std::string content;  // when Ok
    std::string error;    // when Failed: why, for the log line
    bool Ok() const { return status == Status::Ok; }
    bool Failed() const { return status == Status::Failed; }
};

class FileIO {
public:
    // Larger files are refused as damaged rather than exhausting memory.
    static constexpr std::size_t MaxReadBytes = std::size_t{64} << 20;

    static FileRead ReadFile(const std::filesystem::path& path);
    // The whole file; nullopt when it is missing or unreadable (no log line: callers decide).
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // The file a write replaces, kept under another name in the same folder.
    struct KeepOld {
        std::filesystem::path as;
        std::string_view content;  // what it holds, copied where the file system has no links
    };

    // Atomically replaces the file's content; creates missing parent folders. Logs and returns
    // false on failure, leaving the old file as it was. With `keep`, the file replaced stays
    // as keep->as: its own data under a second name (the new content takes a new file), so
    // keeping it writes nothing more to disk; a copy where links are not to be had.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view content,
                            const KeepOld* keep = nullptr);

    // Moves a damaged file (or whatever stands at the path) aside as "<name>.damaged-<n>", n the
    // first free number, so a later write cannot destroy what may still be recovered. An
    // existing kept copy is never replaced. Returns the new path, or nullopt when nothing was
    // moved.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);

    // Something (a file, a folder, a FIFO, a dangling link) is at the path.
    static bool Occupied(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
    static bool Remove(const std::filesystem::path& path);
};

}  // namespace engine
