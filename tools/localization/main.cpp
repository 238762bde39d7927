// tripletile-loc: turns the language source tables (localization/ in the source tree) into the
// language assets the game reads ("localization/languages" and one "localization/<id>" per
// language). The build runs it; run `check` to list missing or mismatched translations.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileIO.h"
#include "framework/localization/LocalizationImport.h"

namespace fs = std::filesystem;
using corvane::LocalizationImport;

namespace {

// Handles the arguments and files around LocalizationImport, which does the conversion itself.
// main reads the languages table and the text tables into memory, imports them in one call and
// prints the errors and warnings; after that it either reports counts or writes JSON. Nothing is
// written before the import has returned a config, so failed input leaves earlier assets as they
// were. Bad usage exits with 2, other failures with 1.
int Usage() {
    std::fprintf(stderr,
                 "usage: tripletile-loc build --source DIR --out DIR\n"
                 "       tripletile-loc check --source DIR\n"
                 "DIR/languages.csv lists the languages; DIR/texts/*.csv hold the texts.\n"
                 "build writes OUT/localization/languages.json and OUT/localization/<id>.json;\n"
                 "check exits 1 when a text is missing or its placeholders differ.\n");
    return 2;
}

bool ReadTable(const fs::path& file, LocalizationImport::Table& table) {
    auto text = engine::FileIO::Read(file);
    if (!text) {
        std::fprintf(stderr, "tripletile-loc: cannot read %s\n", file.string().c_str());
        return false;
    }
    // The table is named by the bare file name, without its folder.
    table = {file.filename().string(), std::move(*text)};
    return true;
}

// Leaves an unchanged file alone, so the build sees nothing new.
bool WriteIfChanged(const fs::path& file, const std::string& content) {
    if (auto old = engine::FileIO::Read(file); old && *old == content) return true;
    std::error_code ec;
    // The error code is ignored on purpose of flow: if the folder can't be made, the write below
    // fails and reports it.
    fs::create_directories(file.parent_path(), ec);
    if (!engine::FileIO::WriteAtomic(file, content)) {
        std::fprintf(stderr, "tripletile-loc: cannot write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string command = argv[1];
    fs::path source, out;
    // Options come in name and value pairs after the command, so i steps by two.
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        if (name == "--source")
            source = argv[i + 1];
        else if (name == "--out")
            out = argv[i + 1];
        else
            return Usage();
    }
    // Complete pairs give an even argc: program, command and two pairs make 6. An odd one means an
    // option without its value, which the loop above skips.
    if ((argc % 2) != 0 || source.empty() || (command == "build" && out.empty()) ||
        (command != "build" && command != "check"))
        return Usage();

    LocalizationImport::Table languages;
    if (!ReadTable(source / LocalizationImport::LanguagesTable, languages)) return 1;
    std::vector<fs::path> files;
    std::error_code ec;
    // If the folder can't be opened, ec is set and the loop body never runs; the check below then
    // reports it.
    for (const auto& entry : fs::directory_iterator(source / "texts", ec))
        if (entry.path().extension() == ".csv") files.push_back(entry.path());
    if (ec) {
        std::fprintf(stderr, "tripletile-loc: cannot list %s: %s\n",
                     (source / "texts").string().c_str(), ec.message().c_str());
        return 1;
    }
    // Directory order is unspecified, so sorting gives the import the same table order on each
    // run.
    std::sort(files.begin(), files.end());
    std::vector<LocalizationImport::Table> tables(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!ReadTable(files[i], tables[i])) return 1;

    auto result = LocalizationImport::Import(languages, tables);
    for (const auto& error : result.errors) std::fprintf(stderr, "error: %s\n", error.c_str());
    for (const auto& warning : result.warnings)
        std::fprintf(stderr, "warning: %s\n", warning.c_str());
    if (!result.config) {
        std::fprintf(stderr, "tripletile-loc: %zu errors; no language assets written\n",
                     result.errors.size());
        return 1;
    }
    // Languages can hold different numbers of texts; the largest is the one reported.
    std::size_t keys = 0;
    for (const auto& data : result.config->Languages) keys = std::max(keys, data.Texts.size());
    if (command == "check") {
        std::printf("%zu languages, %zu keys, %zu problems\n", result.config->Languages.size(),
                    keys, result.warnings.size());
        return result.warnings.empty() ? 0 : 1;
    }
    fs::path folder = out / "localization";
    bool ok = WriteIfChanged(folder / "languages.json", result.config->ToJson());
    for (const auto& data : result.config->Languages) {
        // The write stands before ok in the expression, so one failed file doesn't stop the
        // remaining languages from being written. The asset's last path part names the file:
        // "localization/en" gives "en.json".
        ok = WriteIfChanged(folder / (fs::path(data.TextsAsset).filename().string() + ".json"),
                            LocalizationImport::TextsJson(data)) &&
             ok;
    }
    if (!ok) return 1;
    std::printf("tripletile-loc: %zu languages, %zu keys -> %s\n", result.config->Languages.size(),
                keys, folder.string().c_str());
    return 0;
}
