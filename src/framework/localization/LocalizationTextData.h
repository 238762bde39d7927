// One string of a language table: its key and its text (which may hold "{0}").
#pragma once

#include <string>

namespace corvane {

struct LocalizationTextData {
    std::string Key;
    std::string Value;

    bool operator==(const LocalizationTextData&) const = default;
};

}  // namespace corvane
