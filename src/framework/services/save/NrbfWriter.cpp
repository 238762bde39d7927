/*
 * Encodes numbers and string lengths lowest bits first, passing them byte by byte to the header's
 * Byte, which appends to _out.
 */
#include "framework/services/save/NrbfWriter.h"

#include <bit>
#include <cstring>

namespace corvane::nrbf {

void NrbfWriter::Int32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void NrbfWriter::Double(double value) {
    auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// The loop body runs at least once, so an empty string still gets its zero length byte. 300
// becomes AC 02.
void NrbfWriter::String(std::string_view value) {
    auto length = static_cast<std::uint32_t>(value.size());
    do {
        std::uint8_t group = length & 0x7F;
        length >>= 7;
        Byte(length ? (group | 0x80) : group);
    } while (length);
    _out.append(value);
}

}  // namespace corvane::nrbf
