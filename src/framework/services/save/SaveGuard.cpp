/*
 * Reads and replaces save files while keeping one backup beside each. Both paths use the caller's
 * parser as the test for readable content: Read falls back from the file to its backup, and Write
 * decides with it whether the current content may become the backup.
 */
#include "framework/services/save/SaveGuard.h"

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

}  // namespace

// The suffix is added to the full name and replaces no extension: a.dat becomes a.dat.bak.
fs::path SaveGuard::BackupPath(const fs::path& path) {
    fs::path backup = path;
    backup += ".bak";
    return backup;
}

// parse can run twice, first on the file and then on the backup, so it has to cope with a second
// call after a failed one. A missing file goes straight to the backup.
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
    // The current content has to be looked at before the last line replaces it.
    if (auto current = engine::FileIO::Read(path)) {
        if (isReadable(*current)) {
            // A copy of its own, not a link: damage done to the file in place must not reach
            // its backup too.
            engine::FileIO::WriteAtomic(BackupPath(path), *current);
        } else {
            KeepAsideLogged(path, "Save file");
        }
    }
    return engine::FileIO::WriteAtomic(path, content);
}

}  // namespace corvane
