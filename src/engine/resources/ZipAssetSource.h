// Assets inside one package file (assets.zip): what a phone's application package holds.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/resources/IAssetSource.h"
#include "engine/resources/ZipArchive.h"

namespace engine {

class ZipAssetSource final : public IAssetSource {
public:
    // Null and a log line when the file is missing or not a readable zip archive.
    static std::shared_ptr<ZipAssetSource> Open(const std::filesystem::path& file);
    // From the package's bytes (a platform that reads its package through its own API).
    static std::shared_ptr<ZipAssetSource> FromBytes(std::string bytes, std::string name);

    bool Exists(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override;
    std::string Describe() const override;

private:
    ZipAssetSource(ZipArchive archive, std::string name);
    ZipArchive _archive;
    std::string _name;
};

}  // namespace engine
