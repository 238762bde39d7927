// Text helpers: timer and duration texts, the plural-form chooser, capitalisation and small
// cut-and-search operations on texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/language/DeviceLanguage.h"

namespace corvane {

class StringExtensions {
public:
    // "m:ss", or "mm:ss" with `withZero` or from ten minutes on: 65 -> "1:05", 600 -> "10:00".
    static std::string SecondsToText(int seconds, bool withZero);
    // "1d 1h 1m", "1h 0m", "5m"; "" for 0.
    static std::string MinutesToText(int minutes);
    // The word form for `count`: `one` (1, 21, ...), `few` (2-4, 22-24, ...), `many` (0, 5-20,
    // 25-30, ...); "" for a negative count not ending in 0.
    static std::string FormatCount(int count, std::string_view one, std::string_view few,
                                   std::string_view many);
    // The first letter in upper case by the rules of `language`; an empty text stays empty.
    static std::string ToUpperFirst(std::string_view text,
                                    DeviceLanguage language = DeviceLanguage::English);
    static bool IsEmpty(std::string_view text) { return text.empty(); }

    static std::string RemoveInBegin(std::string_view text, char ch);
    static std::string RemoveInEnd(std::string_view text, char ch);
    // Without the first occurrence of `removeStr`.
    static std::string RemoveSubString(std::string_view text, std::string_view removeStr);
    // Cut at the last occurrence of `sub` (it and all after it go).
    static std::string RemoveEndAfterSubstring(std::string_view text, std::string_view sub);
    // The text between the first `begin` (from `startIndex` on) and the next `end`; "" when
    // either is missing or nothing lies between. `resultIndex` gets where the part starts.
    static std::string GetSubString(std::string_view text, std::string_view begin,
                                    std::string_view end);
    static std::string GetSubString(std::string_view text, std::string_view begin,
                                    std::string_view end, std::size_t startIndex,
                                    std::size_t& resultIndex);
    // The text between the last `end` and the last `begin` before it; "" when not found.
    static std::string GetSubStringFromEnd(std::string_view text, std::string_view begin,
                                           std::string_view end);
    // Strips <tag ...> and </tag ...>, keeping the content, or with `withMid` the whole
    // element; at most 50 passes, one with `once`.
    static std::string RemoveTagHTML(std::string_view text, std::string_view tag,
                                     bool withMid = false, bool once = false);
    // The bytes in shuffled order (the list shuffle: length - 1 draws).
    static std::string Shuffle(std::string_view text);
    // One uniformly drawn character; '?' for an empty text.
    static char GetRandomChar(std::string_view text);
};

}  // namespace corvane
