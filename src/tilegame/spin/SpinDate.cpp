// See SpinDate.h.
#include "tilegame/spin/SpinDate.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace tripletile {
namespace {

// Converts calendar days to and from their stored text and supplies the current day. Today asks
// the one function held here, set through SetSource, and reads the device clock when it is empty.
// The holder is a local static, so it is constructed on first use, whichever caller comes first.
std::function<SpinDate::Day()>& Source() {
    static std::function<SpinDate::Day()> source;
    return source;
}

// The digit check comes first because from_chars alone would accept a minus sign. Empty text
// passes the loop but fails in from_chars.
bool ReadDigits(std::string_view text, int& value) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::string SpinDate::Format(Day day) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02u.%02u.%04d", unsigned(day.day()),
                  unsigned(day.month()), int(day.year()));
    return buffer;
}

std::optional<SpinDate::Day> SpinDate::Parse(std::string_view text) {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
    int d = 0, m = 0, y = 0;
    if (!ReadDigits(text.substr(0, 2), d) || !ReadDigits(text.substr(3, 2), m) ||
        !ReadDigits(text.substr(6, 4), y))
        return std::nullopt;
    // Digits alone do not make a date: "31.02.2024" gets this far and is refused by ok(), while
    // "29.02.2024" passes.
    Day day{std::chrono::year{y}, std::chrono::month{unsigned(m)}, std::chrono::day{unsigned(d)}};
    if (!day.ok()) return std::nullopt;
    return day;
}

SpinDate::Day SpinDate::Yesterday(Day today) {
    // Subtracting on the day count crosses month and year ends: 01.03.2024 gives 29.02.2024.
    return Day{std::chrono::sys_days{today} - std::chrono::days{1}};
}

SpinDate::Day SpinDate::Today() {
    if (auto& source = Source()) return source();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return Day{std::chrono::year{local.tm_year + 1900},
               std::chrono::month{unsigned(local.tm_mon + 1)},
               std::chrono::day{unsigned(local.tm_mday)}};
}

void SpinDate::SetSource(std::function<Day()> source) {
    Source() = std::move(source);
}

}  // namespace tripletile
