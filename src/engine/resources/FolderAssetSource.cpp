/*
 * Serves assets straight from disk by joining each relative path to the root folder, with nothing
 * read in advance.
 */
#include "engine/resources/FolderAssetSource.h"

#include <system_error>

#include "engine/io/FileIO.h"

namespace engine {

FolderAssetSource::FolderAssetSource(std::filesystem::path root) : _root(std::move(root)) {}

bool FolderAssetSource::Exists(const std::string& path) const {
    std::error_code ec;
    // An empty root holds no assets, so paths are not looked up in the working directory.
    return !_root.empty() && std::filesystem::is_regular_file(_root / path, ec);
}

std::optional<std::string> FolderAssetSource::Read(const std::string& path) const {
    if (!Exists(path)) return std::nullopt;
    return FileIO::Read(_root / path);
}

std::string FolderAssetSource::Describe() const {
    return _root.string();
}

}  // namespace engine
