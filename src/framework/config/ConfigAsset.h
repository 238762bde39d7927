// Base of every configuration asset: design data made by hand, read-only while the game runs.
// Polymorphic so that a configuration can hold further assets of any type and find them by their
// exact type.
#pragma once

#include <string>

namespace corvane {

class ConfigAsset {
public:
    virtual ~ConfigAsset() = default;

    // Where the asset came from, for log lines.
    std::string Name;
};

}  // namespace corvane
