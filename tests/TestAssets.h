// The shipped assets the tests read: the source tree's folder, or the package named by
// TT_TEST_ASSETS (the suite runs once more from the build's assets.zip).
#pragma once

#include <cstdlib>
#include <filesystem>

namespace tt::test {

inline std::filesystem::path AssetsRoot() {
    const char* package = std::getenv("TT_TEST_ASSETS");
    return package && *package ? std::filesystem::path(package)
                               : std::filesystem::path(TT_SOURCE_ASSETS);
}

}  // namespace tt::test
