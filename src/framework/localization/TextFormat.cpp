// See TextFormat.h.
#include "framework/localization/TextFormat.h"

#include <cctype>

namespace corvane {
namespace {

// Walks the format; `onText` gets literal runs, `onIndex` each placeholder's digits.
template <typename Text, typename Index>
bool Walk(std::string_view format, Text&& onText, Index&& onIndex) {
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '{' || c == '}') {
            // A doubled brace counts as one literal brace: "{{0}}" yields "{", "0" and "}", so the
            // text reads "{0}" and nothing is filled in.
            if (i + 1 < format.size() && format[i + 1] == c) {
                onText(format.substr(i, 1));
                i += 2;
                continue;
            }
            if (c == '}') return false;
            std::size_t end = format.find('}', i + 1);
            // An unclosed "{" and an empty "{}" are both broken. Callbacks may have run by then,
            // so callers discard what they gathered when Walk gives false.
            if (end == std::string_view::npos || end == i + 1) return false;
            std::string_view digits = format.substr(i + 1, end - i - 1);
            // The cast matters because isdigit is undefined for negative char values, which UTF-8
            // bytes can be.
            for (char d : digits)
                if (!std::isdigit(static_cast<unsigned char>(d))) return false;
            onIndex(digits);
            i = end + 1;
            continue;
        }
        // The character at i is no brace, so next lies beyond i and the loop moves on.
        std::size_t next = format.find_first_of("{}", i);
        if (next == std::string_view::npos) next = format.size();
        onText(format.substr(i, next - i));
        i = next;
    }
    return true;
}

}  // namespace

// Each placeholder receives the same argument: "{0}-{0}" with "a" gives "a-a", while "{1}" gives
// nullopt.
std::optional<std::string> TextFormat::Format(std::string_view format, std::string_view arg) {
    std::string out;
    out.reserve(format.size() + arg.size());
    bool indexOk = true;
    bool ok = Walk(
        format, [&](std::string_view text) { out += text; },
        [&](std::string_view digits) {
            // One argument: only {0} can be filled.
            if (digits.find_first_not_of('0') != std::string_view::npos) indexOk = false;
            out += arg;
        });
    if (!ok || !indexOk) return std::nullopt;
    return out;
}

std::optional<std::vector<std::string>> TextFormat::Placeholders(std::string_view format) {
    std::vector<std::string> found;
    bool ok = Walk(
        format, [](std::string_view) {},
        [&](std::string_view digits) { found.push_back("{" + std::string(digits) + "}"); });
    if (!ok) return std::nullopt;
    return found;
}

}  // namespace corvane
