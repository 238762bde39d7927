/*
 * Reads a zip archive held whole in memory and writes new ones. Open goes from the end record to
 * the central directory and keeps each file's sizes, checksum and offset without unpacking
 * anything. Read follows that offset to the local header, unpacks the data and returns it only if
 * size and CRC match. Write produces the same layout front to back: local records, directory, end
 * record.
 */
#include "engine/resources/ZipArchive.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr std::uint32_t LocalSignature = 0x04034b50;
constexpr std::uint32_t CentralSignature = 0x02014b50;
constexpr std::uint32_t EndSignature = 0x06054b50;
constexpr std::size_t EndSize = 22;
constexpr std::size_t CentralSize = 46;
constexpr std::size_t LocalSize = 30;
constexpr std::uint16_t Stored = 0;
constexpr std::uint16_t Deflated = 8;
constexpr std::uint16_t Encrypted = 1;

std::uint16_t U16(const std::string& b, std::size_t at) {
    // Little-endian: bytes 0x50 0x4b give 0x4b50. The casts to uint8_t keep bytes above 0x7f from
    // turning negative where char is signed. Callers check that both bytes exist.
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

std::uint32_t U32(const std::string& b, std::size_t at) {
    return std::uint32_t(U16(b, at)) | std::uint32_t(U16(b, at + 2)) << 16;
}

void Put16(std::string& out, std::uint32_t v) {
    out += char(v & 0xff);
    out += char((v >> 8) & 0xff);
}

void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

std::uint32_t Crc(std::string_view bytes) {
    return std::uint32_t(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

std::optional<std::string> Inflate(std::string_view in, std::uint32_t size) {
    std::string out(size, '\0');
    z_stream z{};
    // Negative window bits mean raw deflate data without a zlib header, which is how zip entries
    // hold it.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    int status = inflate(&z, Z_FINISH);
    // The buffer has exactly the declared size, so data that unpacks to more never reaches
    // Z_STREAM_END, and data that unpacks to less fails the total.
    bool whole = status == Z_STREAM_END && z.total_out == size;
    inflateEnd(&z);
    if (!whole) return std::nullopt;
    return out;
}

}  // namespace

std::optional<ZipArchive> ZipArchive::Open(std::string bytes, std::string* error) {
    if (bytes.size() < EndSize || bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        Fail(error, "too small or too large for a zip archive");
        return std::nullopt;
    }
    // The end record sits in the last 22 bytes plus at most a 64 KiB comment.
    std::size_t end = std::string::npos;
    // For 100000 bytes this is 100000 - 22 - 65535 = 34443; archives of up to 65557 bytes are
    // searched down to 0.
    std::size_t lowest = bytes.size() > EndSize + 0xffff ? bytes.size() - EndSize - 0xffff : 0;
    // `at--` lowers the position before the body runs, so the first one tried is size - 22 and the
    // last is `lowest`. Going backwards, the match nearest the end wins.
    for (std::size_t at = bytes.size() - EndSize + 1; at-- > lowest;) {
        if (U32(bytes, at) == EndSignature) {
            end = at;
            break;
        }
    }
    if (end == std::string::npos) {
        Fail(error, "no end of central directory");
        return std::nullopt;
    }
    std::size_t count = U16(bytes, end + 10);
    std::size_t dirSize = U32(bytes, end + 12);
    std::size_t at = U32(bytes, end + 16);
    // With `at > end` ruled out first, `end - at` cannot wrap, whereas at + dirSize could where
    // size_t has 32 bits.
    if (at > end || dirSize > end - at) {
        Fail(error, "central directory outside the archive");
        return std::nullopt;
    }
    ZipArchive archive;
    for (std::size_t i = 0; i < count; ++i) {
        if (at + CentralSize > end || U32(bytes, at) != CentralSignature) {
            Fail(error, "damaged central directory");
            return std::nullopt;
        }
        Entry entry;
        entry.flags = U16(bytes, at + 8);
        entry.method = U16(bytes, at + 10);
        entry.crc = U32(bytes, at + 16);
        entry.compressedSize = U32(bytes, at + 20);
        entry.size = U32(bytes, at + 24);
        std::size_t nameSize = U16(bytes, at + 28);
        std::size_t extraSize = U16(bytes, at + 30);
        std::size_t commentSize = U16(bytes, at + 32);
        entry.localHeader = U32(bytes, at + 42);
        std::size_t next = at + CentralSize + nameSize + extraSize + commentSize;
        if (next > end) {
            Fail(error, "damaged central directory");
            return std::nullopt;
        }
        std::string name = bytes.substr(at + CentralSize, nameSize);
        // Names ending in '/' are folders and are left out. When a name occurs twice, the later
        // record replaces the earlier.
        if (!name.empty() && name.back() != '/') archive._entries[std::move(name)] = entry;
        at = next;
    }
    archive._bytes = std::move(bytes);
    return archive;
}

bool ZipArchive::Contains(const std::string& name) const {
    return _entries.count(name) != 0;
}

std::vector<std::string> ZipArchive::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _entries) names.push_back(name);
    return names;
}

std::optional<std::string> ZipArchive::Read(const std::string& name, std::string* error) const {
    auto it = _entries.find(name);
    if (it == _entries.end()) {
        Fail(error, "no such entry");
        return std::nullopt;
    }
    const Entry& e = it->second;
    if (e.flags & Encrypted) {
        Fail(error, "encrypted entry");
        return std::nullopt;
    }
    // Tested before Inflate allocates `size` bytes. A compressed size of 0xffffffff is the ZIP64
    // mark for a size stored elsewhere, which is refused here.
    if (e.size > MaxEntryBytes || e.compressedSize == 0xffffffff) {
        Fail(error, "entry too large");
        return std::nullopt;
    }
    std::size_t local = e.localHeader;
    if (local + LocalSize > _bytes.size() || U32(_bytes, local) != LocalSignature) {
        Fail(error, "damaged local header");
        return std::nullopt;
    }
    // The local header has its own name and extra lengths, which may differ from the directory's.
    // With the header at 0, a 5-byte name and no extra field, the data starts at 30 + 5 = 35.
    std::size_t data = local + LocalSize + U16(_bytes, local + 26) + U16(_bytes, local + 28);
    if (data > _bytes.size() || e.compressedSize > _bytes.size() - data) {
        Fail(error, "entry runs past the archive");
        return std::nullopt;
    }
    std::string_view packed(_bytes.data() + data, e.compressedSize);
    std::optional<std::string> out;
    if (e.method == Stored) {
        // Unequal sizes leave `out` empty, which the check below reports as damage.
        if (e.compressedSize == e.size) out = std::string(packed);
    } else if (e.method == Deflated) {
        out = Inflate(packed, e.size);
    } else {
        Fail(error, "unsupported compression method");
        return std::nullopt;
    }
    if (!out || Crc(*out) != e.crc) {
        Fail(error, "damaged entry (size or checksum)");
        return std::nullopt;
    }
    return out;
}

std::string ZipArchive::Write(const std::map<std::string, std::string>& entries) {
    std::string out;
    std::string directory;
    for (const auto& entry : entries) {
        const std::string& name = entry.first;
        const std::string& content = entry.second;
        // The worst-case size, so that one deflate call with Z_FINISH can write everything; the
        // buffer is cut to the real length afterwards.
        uLongf packedSize = compressBound(uLong(content.size()));
        std::string packed(packedSize, '\0');
        z_stream z{};
        deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
        z.avail_in = uInt(content.size());
        z.next_out = reinterpret_cast<Bytef*>(packed.data());
        z.avail_out = uInt(packed.size());
        deflate(&z, Z_FINISH);
        packed.resize(z.total_out);
        deflateEnd(&z);
        std::uint32_t crc = Crc(content);
        // Taken before the local header is appended, since the directory record must point at that
        // header.
        auto offset = std::uint32_t(out.size());
        // Both records share most fields in the same order; the central one adds a version in
        // front and five fields before the name, which makes it 46 bytes against 30.
        auto header = [&](std::string& to, bool central) {
            Put32(to, central ? CentralSignature : LocalSignature);
            if (central) Put16(to, 20);  // made by
            Put16(to, 20);               // needed to extract
            Put16(to, 0);                // flags
            Put16(to, Deflated);
            Put16(to, 0);     // time
            Put16(to, 0x21);  // date: 1980-01-01, so the package is the same on every build
            Put32(to, crc);
            Put32(to, std::uint32_t(packed.size()));
            Put32(to, std::uint32_t(content.size()));
            Put16(to, std::uint32_t(name.size()));
            Put16(to, 0);  // extra
            if (central) {
                Put16(to, 0);  // comment
                Put16(to, 0);  // disk
                Put16(to, 0);  // internal attributes
                Put32(to, 0);  // external attributes
                Put32(to, offset);
            }
            to += name;
        };
        header(out, false);
        out += packed;
        header(directory, true);
    }
    // Taken before the directory is appended, as the end record needs its start. One entry "a.txt"
    // packed into 10 bytes gives 30 + 5 + 10 = 45, and a directory of 46 + 5 = 51 bytes.
    auto directoryAt = std::uint32_t(out.size());
    out += directory;
    Put32(out, EndSignature);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, std::uint32_t(entries.size()));
    Put16(out, std::uint32_t(entries.size()));
    Put32(out, std::uint32_t(directory.size()));
    Put32(out, directoryAt);
    Put16(out, 0);
    return out;
}

}  // namespace engine
