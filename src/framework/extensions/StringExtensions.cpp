// See StringExtensions.h.
#include "framework/extensions/StringExtensions.h"

#include <cstdlib>
#include <vector>

#include "engine/random/Random.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/language/TextCase.h"

namespace corvane {

namespace {

// At least `digits` digits, the sign in front: -5 with two digits is "-05".
std::string Padded(int value, int digits) {
    // Widened before abs because the lowest int has no positive counterpart in int.
    std::string text = std::to_string(std::abs(static_cast<long long>(value)));
    if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

}  // namespace

// Minutes are not carried into hours: 3700 gives "61:40". 65 gives "1:05", or "01:05" with
// withZero.
std::string StringExtensions::SecondsToText(int seconds, bool withZero) {
    const int minutes = seconds / 60, rest = seconds % 60;
    return Padded(minutes, withZero || seconds >= 600 ? 2 : 1) + ":" + Padded(rest, 2);
}

// Once a larger unit is written, the smaller ones follow even when 0: 1500 gives "1d 1h 0m" and 60
// gives "1h 0m". 45 gives just "45m", and 0 gives an empty text.
std::string StringExtensions::MinutesToText(int minutes) {
    const int days = minutes / 1440, hours = minutes / 60 - 24 * days, rest = minutes % 60;
    std::string text;
    if (minutes >= 1440) text += std::to_string(days) + "d ";
    if (hours > 0 || !text.empty()) text += std::to_string(hours) + "h ";
    if (rest > 0 || !text.empty()) text += std::to_string(rest) + "m";
    return text;
}

// Picks the plural form by the last two digits, then the last one: 21 takes `one`, 3 takes `few`,
// 5 and 20 take `many`.
std::string StringExtensions::FormatCount(int count, std::string_view one, std::string_view few,
                                          std::string_view many) {
    const int hundreds = count % 100, tens = count % 10;
    // Has to come before the last-digit tests, or 11 would take `one` and 112 would take `few`.
    if (hundreds >= 10 && hundreds <= 19) return std::string(many);
    // The remainder keeps the sign of the count, so -3 has a last digit of -3 and gives an empty
    // text.
    if (count < 0 && tens < 0) return "";
    if (tens == 1) return std::string(one);
    if (tens >= 2 && tens <= 4) return std::string(few);
    return std::string(many);
}

std::string StringExtensions::ToUpperFirst(std::string_view text, DeviceLanguage language) {
    return TextCase::ToUpperFirst(text, language);
}

// Drops the whole leading run of `ch`, not just one: "007" without '0' is "7". A text made only of
// `ch` becomes empty.
std::string StringExtensions::RemoveInBegin(std::string_view text, char ch) {
    const std::size_t at = text.find_first_not_of(ch);
    return at == std::string_view::npos ? std::string{} : std::string(text.substr(at));
}

std::string StringExtensions::RemoveInEnd(std::string_view text, char ch) {
    const std::size_t at = text.find_last_not_of(ch);
    return at == std::string_view::npos ? std::string{} : std::string(text.substr(0, at + 1));
}

// Only the first occurrence goes: "abcabc" without "b" is "acabc".
std::string StringExtensions::RemoveSubString(std::string_view text, std::string_view removeStr) {
    std::string result(text);
    if (removeStr.empty()) return result;
    const std::size_t at = result.find(removeStr);
    if (at != std::string::npos) result.erase(at, removeStr.size());
    return result;
}

// Cuts at the last occurrence and drops `sub` itself too: "a/b/c" with "/" gives "a/b". Without a
// match the text comes back whole.
std::string StringExtensions::RemoveEndAfterSubstring(std::string_view text, std::string_view sub) {
    const std::size_t at = text.rfind(sub);
    return std::string(at == std::string_view::npos ? text : text.substr(0, at));
}

std::string StringExtensions::GetSubString(std::string_view text, std::string_view begin,
                                           std::string_view end) {
    std::size_t ignored = 0;
    return GetSubString(text, begin, end, 0, ignored);
}

// Returns what lies between `begin` and the first `end` after it, searching from startIndex.
// "a[x]b" with "[" and "]" gives "x" and resultIndex 2, where the found part starts. An empty
// result means a marker is missing or nothing lies between them; resultIndex then keeps the
// caller's value.
std::string StringExtensions::GetSubString(std::string_view text, std::string_view begin,
                                           std::string_view end, std::size_t startIndex,
                                           std::size_t& resultIndex) {
    if (startIndex > text.size()) return "";
    const std::size_t b = text.find(begin, startIndex);
    if (b == std::string_view::npos) return "";
    const std::size_t from = b + begin.size();
    const std::size_t e = text.find(end, from);
    if (e == std::string_view::npos || e == from) return "";
    resultIndex = from;
    return std::string(text.substr(from, e - from));
}

// Finds the last `end` first, then the nearest `begin` before it, so "[a][b]" gives "b" where
// GetSubString gives "a".
std::string StringExtensions::GetSubStringFromEnd(std::string_view text, std::string_view begin,
                                                  std::string_view end) {
    const std::size_t e = text.rfind(end);
    if (e == std::string_view::npos) return "";
    const std::size_t b = text.substr(0, e).rfind(begin);
    if (b == std::string_view::npos) return "";
    const std::size_t from = b + begin.size();
    return from >= e ? std::string{} : std::string(text.substr(from, e - from));
}

// Each pass handles one opening tag. With withMid the content goes as well: "<b>hi</b> you"
// becomes " you"; otherwise only the tags go, leaving "hi you". Without `once` the passes end when
// no opening tag is left, or after 50.
std::string StringExtensions::RemoveTagHTML(std::string_view text, std::string_view tag,
                                            bool withMid, bool once) {
    std::string result(text);
    const std::string open = "<" + std::string(tag), close = "</" + std::string(tag);
    for (int pass = 0; pass < (once ? 1 : 50); ++pass) {
        const std::size_t at = result.find(open);
        if (at == std::string::npos) break;
        if (withMid) {
            const std::size_t e = result.find(close + ">", at);
            // Without a closing tag, everything from the opening tag to the end of the text is
            // removed.
            result.erase(at,
                         e == std::string::npos ? std::string::npos : e + close.size() + 1 - at);
            continue;
        }
        const std::size_t openEnd = result.find('>', at);
        result.erase(at, openEnd == std::string::npos ? std::string::npos : openEnd + 1 - at);
        // The opening tag is already erased, so its content now starts at `at`; searching from
        // there leaves earlier closing tags alone.
        const std::size_t c = result.find(close, at);
        // An opening tag without a closing one has still been removed, so the next pass moves on
        // to the next opening tag.
        if (c == std::string::npos) continue;
        const std::size_t closeEnd = result.find('>', c);
        result.erase(c, closeEnd == std::string::npos ? std::string::npos : closeEnd + 1 - c);
    }
    return result;
}

// Moves single bytes, so it suits texts whose characters take one byte each. It makes size - 1
// draws through ListExtensions::Shuffle.
std::string StringExtensions::Shuffle(std::string_view text) {
    std::vector<char> chars(text.begin(), text.end());
    ListExtensions::Shuffle(chars);
    return std::string(chars.begin(), chars.end());
}

char StringExtensions::GetRandomChar(std::string_view text) {
    // An empty text gives '?' without using up a random draw.
    if (text.empty()) return '?';
    return text[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(text.size())))];
}

}  // namespace corvane
