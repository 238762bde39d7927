// A read-only zip archive held in memory: its central directory is read once, each entry is
// inflated when asked for and checked against its CRC. Stored and deflated entries are read;
// other methods, encrypted entries, ZIP64 and damaged archives give a clear error, never a crash.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ZipArchive {
public:
    // Largest entry inflated; a bigger one is treated as damaged.
    static constexpr std::uint32_t MaxEntryBytes = std::uint32_t{64} << 20;

    // Nullopt and the reason in *error when the bytes are not a readable zip archive.
    static std::optional<ZipArchive> Open(std::string bytes, std::string* error = nullptr);

    bool Contains(const std::string& name) const;
    // The entry's content; nullopt (and the reason in *error) when missing or damaged.
    std::optional<std::string> Read(const std::string& name, std::string* error = nullptr) const;
    std::vector<std::string> Names() const;

    // A zip archive of these entries, deflated (the build's asset package, test fixtures).
    static std::string Write(const std::map<std::string, std::string>& entries);

private:
    struct Entry {
        std::uint16_t method = 0;
        std::uint16_t flags = 0;
        std::uint32_t crc = 0;
        std::uint32_t compressedSize = 0;
        std::uint32_t size = 0;
        std::uint32_t localHeader = 0;
    };
    std::string _bytes;
    std::map<std::string, Entry> _entries;
};

}  // namespace engine
