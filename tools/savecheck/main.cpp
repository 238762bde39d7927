// tripletile_savecheck: reports whether the player record and the level progress of a data
// folder read back, from the file itself or from its backup, without moving anything.
// Used by scripts/crash-test.sh. Exit status 0 when every present file reads from itself or
// from its backup (as the game would load it), 1 otherwise.
// The picture record "Unlock_Image.csv" lives one folder up, in the data folder itself.
// Usage: tripletile_savecheck <storage folder>   (the folder that holds "ResourcesSave.dat")
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/FileIO.h"
#include "framework/collection/CSVLoader.h"
#include "framework/services/progress/LevelsProgressData.h"
#include "framework/services/resources/UserDataStream.h"
#include "framework/services/save/SaveGuard.h"
#include "framework/services/save/SaveHelper.h"

namespace {
namespace fs = std::filesystem;
using namespace corvane;

// "main", "backup", "missing" or "unreadable", for the file and then its backup.
template <typename Parse>
std::string Check(const fs::path& path, Parse parse, bool& ok) {
    std::string states;
    bool present = false;
    bool readable = false;
    for (const fs::path& p : {path, SaveGuard::BackupPath(path)}) {
        auto content = engine::FileIO::Read(p);
        if (!states.empty()) states += '/';
        present = present || content.has_value();
        if (!content) {
            states += "missing";
        } else if (parse(*content)) {
            states += "ok";
            readable = true;
        } else {
            states += "unreadable";
        }
    }
    if (present && !readable) ok = false;
    return states;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tripletile_savecheck <storage folder>\n");
        return 2;
    }
    fs::path root = argv[1];
    bool ok = true;

    UserData user;
    bool userRead = false;
    std::string userStates = Check(
        root / "ResourcesSave.dat",
        [&](std::string_view s) {
            UserData probe;
            if (!FromBinaryStream(s, probe)) return false;
            if (!userRead) user = probe;
            userRead = true;
            return true;
        },
        ok);
    LevelsProgressData progress;
    bool progressRead = false;
    std::string progressStates = Check(
        root / "LevelsProgressData.json",
        [&](std::string_view s) {
            auto probe = SaveHelper::ParseJson<LevelsProgressData>(s);
            if (!probe) return false;
            if (!progressRead) progress = *probe;
            progressRead = true;
            return true;
        },
        ok);

    CSVLoader::Parsed pictures;
    bool picturesRead = false;
    std::string picturesPath = (root.parent_path() / "Unlock_Image.csv").string();
    auto picturesParser = CSVLoader::RecordParser(picturesPath, nullptr);
    std::string pictureStates = Check(
        picturesPath,
        [&](std::string_view s) {
            if (!picturesParser(s)) return false;
            if (!picturesRead) pictures = CSVLoader::Parse(s);
            picturesRead = true;
            return true;
        },
        ok);
    int cleared = 0;
    for (const LevelInfo& row : pictures.rows) cleared += row.Clear == 1;

    auto value = [&](const char* id) {
        for (const auto& r : user.Resources) {
            if (r.Id == id) return r.Value;
        }
        return -1.0;
    };
    std::printf(
        "resources=%s coin=%.0f sessions=%.0f progress=%s levels=%zu pictures=%s rows=%zu "
        "unlocked=%d\n",
        userStates.c_str(), value("coin"), value("sessions"), progressStates.c_str(),
        progress.Levels.size(), pictureStates.c_str(), pictures.rows.size(), cleared);
    return ok ? 0 : 1;
}
