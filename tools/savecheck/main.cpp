// tripletile_savecheck: reports whether the player record, the level progress and the
// preferences of a data folder read back, from the file itself or from its backup, without
// moving anything. Used by scripts/crash-test.sh. Exit status 0 when every present file reads
// from itself or from its backup (as the game would load it), 1 otherwise, 2 on bad usage.
// The picture record "Unlock_Image.csv" lives one folder up, in the data folder itself.
// Usage: tripletile_savecheck <storage folder> [prefs file]
//   The storage folder holds "ResourcesSave.dat"; the preferences default to the folder's
//   parent's "prefs.json".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/io/FileIO.h"
#include "engine/io/SaveGuard.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/collection/CSVLoader.h"
#include "framework/services/progress/LevelsProgressData.h"
#include "framework/services/resources/UserDataStream.h"
#include "framework/services/save/SaveHelper.h"

namespace {
namespace fs = std::filesystem;
using namespace corvane;
using engine::SaveGuard;

constexpr const char* Usage =
    "usage: tripletile_savecheck <storage folder> [prefs file]\n"
    "Reports whether ResourcesSave.dat, LevelsProgressData.json, the preferences and the\n"
    "picture record (Unlock_Image.csv, one folder up) read back (from the file or its\n"
    "backup), without moving anything. Exit status 0 when every present file reads, 1\n"
    "otherwise.\n";

// "ok", "missing" or "unreadable", for the file and then its backup; parse(content, isBackup).
template <typename Parse>
std::string Check(const fs::path& path, Parse parse, bool& ok) {
    std::string states;
    bool present = false;
    bool readable = false;
    for (const fs::path& p : {path, SaveGuard::BackupPath(path)}) {
        const bool isBackup = !states.empty();
        engine::FileRead read = engine::FileIO::ReadFile(p);
        if (!states.empty()) states += '/';
        present = present || read.status != engine::FileRead::Status::Missing;
        if (read.status == engine::FileRead::Status::Missing) {
            states += "missing";
        } else if (read.Ok() && parse(read.content, isBackup)) {
            states += "ok";
            readable = true;
        } else {
            states += "unreadable";
        }
    }
    if (present && !readable) ok = false;
    return states;
}

// The highest count in the custom texts "stress <n>" (saved without spaces), -1 without one.
// A record is saved once empty when it is created, so the newest count need not be last.
long StressCount(const LevelsProgressData& progress) {
    long count = -1;
    for (const auto& record : progress.Levels) {
        const std::string& text = record.CustomData();
        if (text.rfind("stress", 0) == 0)
            count = std::max(count, std::strtol(text.c_str() + 6, nullptr, 10));
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc < 2 || argc > 3) {
        std::fputs(Usage, stderr);
        return 2;
    }
    fs::path root = argv[1];
    if (root.filename().empty()) root = root.parent_path();  // a trailing '/'
    fs::path prefsFile =
        argc == 3 ? fs::path(argv[2]) : root.parent_path() / engine::PlayerPrefs::FileName;
    bool ok = true;

    // What the game would load (the file, else its backup), and the backup on its own: the
    // crash test needs to know what a damaged file falls back to.
    UserData user, userBackup;
    bool userRead = false;
    std::string userStates = Check(
        root / "ResourcesSave.dat",
        [&](std::string_view s, bool isBackup) {
            UserData probe;
            if (!FromBinaryStream(s, probe)) return false;
            if (!userRead) user = probe;
            if (isBackup) userBackup = probe;
            userRead = true;
            return true;
        },
        ok);
    LevelsProgressData progress, progressBackup;
    bool progressRead = false;
    std::string progressStates = Check(
        root / "LevelsProgressData.json",
        [&](std::string_view s, bool isBackup) {
            auto probe = SaveHelper::ParseJson<LevelsProgressData>(s);
            if (!probe) return false;
            if (!progressRead) progress = *probe;
            if (isBackup) progressBackup = *probe;
            progressRead = true;
            return true;
        },
        ok);
    int prefsCount = -1, prefsBackupCount = -1;
    bool prefsRead = false;
    std::string prefsStates = Check(
        prefsFile,
        [&](std::string_view s, bool isBackup) {
            int count = -1;
            if (!engine::PlayerPrefs::Readable(s, "StressCount", &count)) return false;
            if (!prefsRead) prefsCount = count;
            if (isBackup) prefsBackupCount = count;
            prefsRead = true;
            return true;
        },
        ok);

    CSVLoader::Parsed pictures;
    bool picturesRead = false;
    std::string picturesPath = (root.parent_path() / "Unlock_Image.csv").string();
    auto picturesParser = CSVLoader::RecordParser(picturesPath, nullptr);
    std::string pictureStates = Check(
        picturesPath,
        [&](std::string_view s, bool) {
            if (!picturesParser(s)) return false;
            if (!picturesRead) pictures = CSVLoader::Parse(s);
            picturesRead = true;
            return true;
        },
        ok);
    int cleared = 0;
    for (const LevelInfo& row : pictures.rows) cleared += row.Clear == 1;

    auto value = [](const UserData& data, const char* id) {
        for (const auto& r : data.Resources) {
            if (r.Id == id) return r.Value;
        }
        return -1.0;
    };
    std::printf(
        "resources=%s coin=%.0f coinbak=%.0f sessions=%.0f progress=%s levels=%zu stress=%ld "
        "stressbak=%ld prefs=%s count=%d countbak=%d pictures=%s rows=%zu unlocked=%d\n",
        userStates.c_str(), value(user, "coin"), value(userBackup, "coin"), value(user, "sessions"),
        progressStates.c_str(), progress.Levels.size(), StressCount(progress),
        StressCount(progressBackup), prefsStates.c_str(), prefsCount, prefsBackupCount,
        pictureStates.c_str(), pictures.rows.size(), cleared);
    return ok ? 0 : 1;
}
