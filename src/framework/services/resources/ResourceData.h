// One player resource: its identifier and its value (a 64-bit float, also for counts).
#pragma once

#include <string>

namespace corvane {

struct ResourceData {
    std::string Id;
    double Value = 0.0;

    bool operator==(const ResourceData&) const = default;
};

}  // namespace corvane
