// UTF-8 decoding that never fails: a bad byte reads as U+FFFD and decoding goes on, so damaged
// text from a table shows a replacement mark instead of stopping the game.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CodePoint {
    char32_t value;
    std::size_t offset;  // byte offset of its first byte
    std::size_t length;  // bytes it takes (1 for a bad byte)
};

class Utf8 {
public:
    static std::vector<CodePoint> Decode(std::string_view text);
    static void Append(std::string& out, char32_t cp);
};

}  // namespace engine
