// Emoji path parsing.
#include "engine/text/EmojiPath.h"

#include "engine/text/Utf8.h"

namespace engine {

// Turns the text after the prefix into UTF-8 by one of two routes, picked by its first byte: a
// non-ASCII byte means literal characters, returned unchanged once decoded without U+FFFD;
// otherwise dash-separated hex groups are encoded in turn.
std::optional<std::string> EmojiPath::Parse(std::string_view path) {
    if (path.substr(0, Prefix.size()) != Prefix) return std::nullopt;
    std::string_view rest = path.substr(Prefix.size());
    if (rest.empty() || rest.size() > 64) return std::nullopt;
    if (static_cast<unsigned char>(rest[0]) >= 0x80) {
        for (const CodePoint& cp : Utf8::Decode(rest))
            if (cp.value == 0xFFFD) return std::nullopt;
        return std::string(rest);
    }
    std::string out;
    std::size_t start = 0;
    // The equal case lets a trailing dash reach the empty-group check: "1f34e-" comes back with
    // start 6 and size 6, and is refused.
    while (start <= rest.size()) {
        std::size_t dash = rest.find('-', start);
        std::string_view hex =
            rest.substr(start, dash == std::string_view::npos ? dash : dash - start);
        // Six digits give at most 0xFFFFFF, so the sum below cannot overflow.
        if (hex.empty() || hex.size() > 6) return std::nullopt;
        char32_t cp = 0;
        for (char c : hex) {
            int v = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (v < 0) return std::nullopt;
            cp = cp * 16 + char32_t(v);
        }
        // Surrogates have no valid UTF-8 form.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp < 0x20) return std::nullopt;
        Utf8::Append(out, cp);
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    return out;
}

}  // namespace engine
