/*
 * Serves assets out of one zip package held in memory. Both factories end in FromBytes, which
 * opens the archive before any object is built, so an instance exists only around an archive that
 * could be read. Lookups then go straight to that archive. Failures are logged here, and the
 * caller sees just null or nullopt.
 */
#include "engine/resources/ZipAssetSource.h"

#include "engine/io/FileIO.h"
#include "engine/log/Log.h"

namespace engine {

ZipAssetSource::ZipAssetSource(ZipArchive archive, std::string name)
    : _archive(std::move(archive)), _name(std::move(name)) {}

std::shared_ptr<ZipAssetSource> ZipAssetSource::Open(const std::filesystem::path& file) {
    std::optional<std::string> bytes = FileIO::Read(file);
    if (!bytes) {
        Log::Error("Assets: cannot read the package " + file.string());
        return nullptr;
    }
    return FromBytes(std::move(*bytes), file.string());
}

std::shared_ptr<ZipAssetSource> ZipAssetSource::FromBytes(std::string bytes, std::string name) {
    std::string error;
    std::optional<ZipArchive> archive = ZipArchive::Open(std::move(bytes), &error);
    if (!archive) {
        Log::Error("Assets: the package " + name + " is damaged: " + error);
        return nullptr;
    }
    return std::shared_ptr<ZipAssetSource>(
        new ZipAssetSource(std::move(*archive), std::move(name)));
}

bool ZipAssetSource::Exists(const std::string& path) const {
    return _archive.Contains(path);
}

std::optional<std::string> ZipAssetSource::Read(const std::string& path) const {
    // A path that is not in the package gives nullopt without a log line. Past this check a failed
    // read means the entry itself could not be unpacked, which is logged.
    if (!_archive.Contains(path)) return std::nullopt;
    std::string error;
    std::optional<std::string> bytes = _archive.Read(path, &error);
    if (!bytes) Log::Error("Assets: " + path + " in " + _name + ": " + error);
    return bytes;
}

std::string ZipAssetSource::Describe() const {
    return _name;
}

}  // namespace engine
