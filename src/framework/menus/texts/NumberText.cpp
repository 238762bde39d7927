// See NumberText.h.
#include "framework/menus/texts/NumberText.h"

#include <charconv>
#include <cmath>

namespace corvane {

// Turns numbers into text and puts text into a simple format, without using the locale.
std::string ShortestNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (value == 0.0) value = 0.0;  // no "-0"
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end comes from result.ptr.
    return std::string(buffer, result.ptr);
}

std::string FormatOne(std::string_view format, std::string_view arg) {
    std::string out;
    out.reserve(format.size() + arg.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 3, "{0}") == 0) {
            out.append(arg);
            // With the loop's own ++i this skips all three characters; "+{0}" with "50" gives
            // "+50", and the inserted text is not searched again.
            i += 2;
        } else {
            out.push_back(format[i]);
        }
    }
    return out;
}

}  // namespace corvane
