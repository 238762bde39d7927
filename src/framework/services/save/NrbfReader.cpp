/*
 * Decodes numbers and strings from a byte view, moving _pos forward as bytes are consumed. The
 * fixed-size reads and the string body go through Need, which also latches the failure, so a
 * caller can run several reads and test Ok() afterwards.
 */
#include "framework/services/save/NrbfReader.h"

#include <bit>

namespace corvane::nrbf {

// Comparing with the bytes left, rather than adding n to _pos, cannot overflow however large n is.
bool NrbfReader::Need(std::size_t n) {
    if (!_ok || Left() < n) {
        _ok = false;
        return false;
    }
    return true;
}

std::uint8_t NrbfReader::Byte() {
    if (!Need(1)) return 0;
    return static_cast<std::uint8_t>(_bytes[_pos++]);
}

// The lowest byte comes first: 2C 01 00 00 gives 300. The bits are gathered unsigned, and FF FF FF
// FF becomes -1 in the final cast.
std::int32_t NrbfReader::Int32() {
    if (!Need(4)) return 0;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= std::uint32_t{static_cast<std::uint8_t>(_bytes[_pos++])} << (8 * i);
    return static_cast<std::int32_t>(bits);
}

double NrbfReader::Double() {
    if (!Need(8)) return 0.0;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= std::uint64_t{static_cast<std::uint8_t>(_bytes[_pos++])} << (8 * i);
    return std::bit_cast<double>(bits);
}

// The length comes in 7-bit groups, lowest first, with the high bit set while more follow. AC 02
// gives 0x2C + (2 << 7) = 300. The length is checked against the input before anything is copied.
std::string NrbfReader::String() {
    // At most five 7-bit groups; the fifth may carry only the top bits of a 31-bit length.
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        std::uint8_t group = Byte();
        if (!_ok) return {};
        // A zero last group after the first would be an overlong form: no writer makes one.
        if ((i == 4 && group > 0x07) || (i > 0 && group == 0)) {
            _ok = false;
            return {};
        }
        length |= std::uint32_t{group & 0x7Fu} << (7 * i);
        if (!(group & 0x80)) break;
    }
    if (!Need(length)) return {};
    std::string_view text = _bytes.substr(_pos, length);
    if (!IsValidUtf8(text)) {
        _ok = false;
        return {};
    }
    _pos += length;
    return std::string(text);
}

// A mismatch fails the whole reader, not just this call, so no later read can succeed.
bool NrbfReader::Expect(std::string_view value) {
    std::string read = String();
    if (_ok && read == value) return true;
    _ok = false;
    return false;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra;
        std::uint32_t code;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The lead byte and its continuation bytes must all be present: a three-byte lead with one
        // byte after it leaves 2, which is not more than extra.
        if (text.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, below the 0x80 minimum for two bytes, and ED A0 80 to the surrogate
        // D800; both are refused.
        if (code < kMin[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace corvane::nrbf
