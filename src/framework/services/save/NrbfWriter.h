// Appends MS-NRBF primitives to a byte string: little-endian integers and doubles, and strings
// prefixed with their UTF-8 length in 7-bit groups.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/services/save/Nrbf.h"

namespace corvane::nrbf {

class NrbfWriter {
public:
    void Byte(std::uint8_t value) { _out += static_cast<char>(value); }
    void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Type(BinaryType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Primitive(PrimitiveType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value);
    void Double(double value);
    void String(std::string_view value);

    const std::string& Bytes() const { return _out; }
    std::string Take() { return std::move(_out); }

private:
    std::string _out;
};

}  // namespace corvane::nrbf
