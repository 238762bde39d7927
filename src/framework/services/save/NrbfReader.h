// Reads MS-NRBF primitives from a byte span. Every read checks the bytes left; after the first
// failure the reader stays failed and returns zeros, so callers check Ok() once per record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::nrbf {

class NrbfReader {
public:
    explicit NrbfReader(std::string_view bytes) : _bytes(bytes) {}

    std::uint8_t Byte();
    std::int32_t Int32();
    double Double();
    // A length-prefixed UTF-8 string; fails on a bad length, short input or invalid UTF-8.
    std::string String();
    // True when the next bytes equal this length-prefixed string (consumed then).
    bool Expect(std::string_view value);

    void Fail() { _ok = false; }
    bool Ok() const { return _ok; }
    bool AtEnd() const { return _pos == _bytes.size(); }
    std::size_t Left() const { return _bytes.size() - _pos; }

private:
    bool Need(std::size_t n);

    std::string_view _bytes;
    std::size_t _pos = 0;
    bool _ok = true;
};

bool IsValidUtf8(std::string_view text);

}  // namespace corvane::nrbf
