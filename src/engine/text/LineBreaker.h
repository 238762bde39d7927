// Greedy line breaking over a measuring callback: lines break after spaces and between CJK
// characters; a word longer than a whole line breaks between characters, never in front of a
// combining mark, so Thai and Devanagari clusters stay whole. Explicit newlines always break.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::size_t begin = 0;  // byte range in the text, without trailing spaces and the newline
    std::size_t end = 0;
    bool operator==(const TextLine&) const = default;
};

class LineBreaker {
public:
    // Width in pixels of text[begin, end) set on one line.
    using Measure = std::function<float(std::size_t begin, std::size_t end)>;
    // `maxWidth` <= 0 wraps nothing.
    static std::vector<TextLine> Break(std::string_view text, float maxWidth,
                                       const Measure& measure);
};

}  // namespace engine
