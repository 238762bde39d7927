// Numbers as the player reads them: a double in its shortest form ("300", "1.5"), and a
// one-placeholder format ("+{0}") filled with a text.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// The shortest text that reads back as the same double; whole numbers show no decimals.
std::string ShortestNumber(double value);
// Every "{0}" in `format` replaced by `arg`.
std::string FormatOne(std::string_view format, std::string_view arg);

}  // namespace corvane
