#include "framework/services/save/SaveGuard.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/io/FileIO.h"
#include "engine/log/Log.h"

namespace corvane {
namespace fs = std::filesystem;

namespace {

void KeepAsideLogged(const fs::path& path, const char* what) {
    auto aside = engine::FileIO::KeepAside(path);
    if (aside) {
        engine::Log::Warning(std::string(what) + " '" + path.string() +
                             "' is unreadable; kept aside as '" + aside->string() + "'");
    } else {
        engine::Log::Warning(std::string(what) + " '" + path.string() + "' is unreadable");
    }
}

// The current file becomes the backup without copying it: a hard link renamed over the old
// backup. Where links are not supported the bytes are written instead.
void MakeBackup(const fs::path& path, std::string_view current) {
    fs::path backup = SaveGuard::BackupPath(path);
    fs::path temp = backup;
    temp += ".tmp";
    ::unlink(temp.c_str());
    if (::link(path.c_str(), temp.c_str()) == 0) {
        if (std::rename(temp.c_str(), backup.c_str()) == 0) return;
        ::unlink(temp.c_str());
    }
    engine::FileIO::WriteAtomic(backup, current);
}

}  // namespace

fs::path SaveGuard::BackupPath(const fs::path& path) {
    fs::path backup = path;
    backup += ".bak";
    return backup;
}

SaveGuard::Source SaveGuard::Read(const fs::path& path, const Parser& parse) {
    if (auto content = engine::FileIO::Read(path)) {
        if (parse(*content)) return Source::Main;
        KeepAsideLogged(path, "Save file");
    }
    fs::path backup = BackupPath(path);
    auto saved = engine::FileIO::Read(backup);
    if (!saved) return Source::None;
    if (parse(*saved)) {
        engine::Log::Warning("Save file '" + path.string() + "' restored from its backup");
        return Source::Backup;
    }
    KeepAsideLogged(backup, "Backup");
    return Source::None;
}

bool SaveGuard::Write(const fs::path& path, std::string_view content, const Parser& isReadable) {
    if (auto current = engine::FileIO::Read(path)) {
        if (isReadable(*current)) {
            MakeBackup(path, *current);
        } else {
            KeepAsideLogged(path, "Save file");
        }
    }
    return engine::FileIO::WriteAtomic(path, content);
}

}  // namespace corvane
