// Where the game's shipped assets come from: a folder on the desktop, a package file (a zip
// archive, as an application package is) on a phone. Paths are relative, '/'-separated and
// already checked not to leave the assets (no "..", not absolute).
#pragma once

#include <optional>
#include <string>

namespace engine {

class IAssetSource {
public:
    virtual ~IAssetSource() = default;
    virtual bool Exists(const std::string& path) const = 0;
    // The whole asset; nullopt when it is missing or cannot be read.
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    // For log lines: the folder or package file.
    virtual std::string Describe() const = 0;
};

}  // namespace engine
