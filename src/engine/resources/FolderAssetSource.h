// Assets as plain files under one folder (the desktop, the source tree, the build's generated
// assets).
#pragma once

#include <filesystem>

#include "engine/resources/IAssetSource.h"

namespace engine {

class FolderAssetSource final : public IAssetSource {
public:
    explicit FolderAssetSource(std::filesystem::path root);
    bool Exists(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override;
    std::string Describe() const override;

private:
    std::filesystem::path _root;
};

}  // namespace engine
