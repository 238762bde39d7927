// Sprite paths that name a colour emoji instead of a file: "emoji/1f34e" (code points in hex,
// joined by '-' for sequences such as "emoji/1f468-200d-1f373") or "emoji/🍎" (the character
// itself). Tile pictures are drawn this way, so they need no art files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class EmojiPath {
public:
    static constexpr std::string_view Prefix = "emoji/";
    // The emoji as UTF-8; nullopt when the path is not an emoji path or is malformed.
    static std::optional<std::string> Parse(std::string_view path);
};

}  // namespace engine
