// UTF-8 decoding with replacement of overlong, surrogate, truncated and stray bytes.
#include "engine/text/Utf8.h"

namespace engine {

std::vector<CodePoint> Utf8::Decode(std::string_view text) {
    std::vector<CodePoint> out;
    // Each code point takes at least one byte, so the byte count is an upper bound and the vector
    // never regrows.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        // Number of continuation bytes the lead byte announces; it stays -1 for a byte that cannot
        // start a sequence, such as 0x80 or 0xFF.
        int extra = -1;
        char32_t cp = 0;
        if (b < 0x80) {
            extra = 0;
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07;
        }
        // Checks that the whole sequence lies inside the text before any continuation byte is
        // read.
        bool ok = extra >= 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char c = static_cast<unsigned char>(text[i + k]);
            if ((c >> 6) != 0x2)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        // Smallest value that needs each length, indexed by `extra`. The bytes C0 80 decode to 0,
        // below 0x80, and are rejected as overlong. The `ok` test comes first, so -1 is never used
        // as an index.
        static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            // Only one byte is consumed, so decoding picks up again at the very next one: E2 82 41
            // gives two replacement marks and then 'A'.
            out.push_back({0xFFFD, i, 1});
            ++i;
            continue;
        }
        out.push_back({cp, i, std::size_t(extra) + 1});
        i += extra + 1;
    }
    return out;
}

// The inverse of Decode for one code point: 0x20AC is appended as E2 82 AC. `cp` is not checked,
// so the caller must pass a valid one, neither a surrogate nor above 0x10FFFF.
void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace engine
