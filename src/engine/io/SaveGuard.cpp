#include "engine/io/SaveGuard.h"

#include <set>
#include <string>

#include "engine/io/FileIO.h"
#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Moves the file aside with a warning; false (and an error line) when it has to stay.
bool KeepAsideLogged(const fs::path& path, const std::string& what, const std::string& problem) {
    auto aside = FileIO::KeepAside(path);
    if (aside) {
        Log::Warning(what + " '" + path.string() + "' " + problem + "; kept aside as '" +
                     aside->string() + "'");
        return true;
    }
    Log::Error(what + " '" + path.string() + "' " + problem +
               "; it cannot be moved aside, so it stays in place and is not written over");
    return false;
}

std::string Problem(const FileRead& read) {
    return read.Failed() ? "cannot be read (" + read.error + ")" : "is unreadable";
}

// One refusal line per file and run: saves come often.
void RefuseOnce(const fs::path& path, const std::string& why) {
    static std::set<std::string> told;
    if (told.insert(path.string()).second) Log::Error("Not saving '" + path.string() + "': " + why);
}

}  // namespace

fs::path SaveGuard::BackupPath(const fs::path& path) {
    fs::path backup = path;
    backup += ".bak";
    return backup;
}

SaveGuard::Source SaveGuard::Read(const fs::path& path, const Parser& parse) {
    FileRead main = FileIO::ReadFile(path);
    if (main.Ok() && parse(main.content)) return Source::Main;
    if (main.status != FileRead::Status::Missing) KeepAsideLogged(path, "Save file", Problem(main));

    fs::path backup = BackupPath(path);
    FileRead saved = FileIO::ReadFile(backup);
    if (saved.status == FileRead::Status::Missing) return Source::None;
    if (saved.Ok() && parse(saved.content)) {
        Log::Warning("Save file '" + path.string() + "' restored from its backup");
        return Source::Backup;
    }
    KeepAsideLogged(backup, "Backup", Problem(saved));
    return Source::None;
}

bool SaveGuard::Write(const fs::path& path, std::string_view content, const Parser& isReadable) {
    if (!isReadable(content)) {
        Log::Error("Not saving '" + path.string() +
                   "': the new content would not read back; the old file is kept");
        return false;
    }
    FileRead current = FileIO::ReadFile(path);
    if (current.Ok() && isReadable(current.content)) {
        // The file replaced becomes the backup. The new content takes a new file, so damage
        // done to the saved file in place later cannot reach its backup.
        const FileIO::KeepOld keep{BackupPath(path), current.content};
        return FileIO::WriteAtomic(path, content, &keep);
    }
    if (current.status != FileRead::Status::Missing) {
        if (!KeepAsideLogged(path, "Save file", Problem(current))) {
            RefuseOnce(path, "an unreadable file that cannot be moved is in the way");
            return false;
        }
    }
    return FileIO::WriteAtomic(path, content);
}

}  // namespace engine
