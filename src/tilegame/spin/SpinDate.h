// The calendar day the wheel counts its spins by: local dates written "dd.MM.yyyy" in the
// preference store, and the day source, which tests replace to move the clock either way.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tripletile {

class SpinDate {
public:
    using Day = std::chrono::year_month_day;

    // "dd.MM.yyyy": day and month with two digits, the year with four.
    static std::string Format(Day day);
    // Exactly that form of a real date; anything else is nullopt.
    static std::optional<Day> Parse(std::string_view text);
    static Day Yesterday(Day today);

    // Today's local date, from the installed source (tests) or the device clock.
    static Day Today();
    // An empty function puts the device clock back.
    static void SetSource(std::function<Day()> source);
};

}  // namespace tripletile
