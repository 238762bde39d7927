// The one-argument text format of the language tables: "{0}" stands for the argument, "{{" and
// "}}" for literal braces. A translation with any other brace is broken; formatting it gives no
// result instead of throwing, so the caller can show the raw text and log it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TextFormat {
public:
    static std::optional<std::string> Format(std::string_view format, std::string_view arg);
    // The placeholders in order of appearance ("{0}", "{1}", ...), for checking translations;
    // nullopt when the text is broken.
    static std::optional<std::vector<std::string>> Placeholders(std::string_view format);
};

}  // namespace corvane
