/*
 * Stores and loads pictures, texts and records, mostly under a per-application folder that GetPath
 * builds from a file name. Pictures pass through a codec shared by the whole process, which
 * SetPictureCodec must fill before Save or LoadTexture can do anything useful. Writing goes to
 * FileIO's atomic write, or through SaveGuard for records that keep a backup. The remaining
 * methods handle folders, path strings and text formatting.
 */
#include "framework/services/save/SaveHelper.h"

#include <system_error>

#include "engine/app/Application.h"
#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace corvane {
namespace fs = std::filesystem;

namespace {

// Created on first use, so it does not depend on the order in which other statics are initialised.
PictureCodec& Codec() {
    static PictureCodec codec;
    return codec;
}

}  // namespace

void SaveHelper::SetPictureCodec(PictureCodec codec) {
    Codec() = std::move(codec);
}

// Both a missing encoder and an empty encoding are logged and leave any existing file untouched.
// With needCorrectPath false the name is used as the path just as it is.
void SaveHelper::Save(const engine::Image& texture, std::string_view filename, bool isPng,
                      bool needCorrectPath) {
    const auto& encode = isPng ? Codec().encodePng : Codec().encodeJpeg;
    std::string path = needCorrectPath ? GetPath(filename) : std::string(filename);
    if (!encode) {
        engine::Log::Error(std::string("SaveHelper: no ") + (isPng ? "PNG" : "JPEG") +
                           " encoder for " + path);
        return;
    }
    std::string bytes = encode(texture);
    if (bytes.empty()) {
        engine::Log::Error("SaveHelper: cannot encode " + path);
        return;
    }
    engine::FileIO::WriteAtomic(path, bytes);
}

void SaveHelper::SaveTexture(std::string_view filename, const engine::Image& texture) {
    Save(texture, filename, true, true);
}

// A missing file and a missing decoder both give an empty result, without a log entry.
std::optional<engine::Image> SaveHelper::LoadTexture(std::string_view filename) {
    auto bytes = engine::FileIO::Read(GetPath(filename));
    if (!bytes || !Codec().decode) return std::nullopt;
    return Codec().decode(*bytes);
}

std::string SaveHelper::GetPath(std::string_view filename) {
    // fs::path's join: an absolute file name replaces the leading parts.
    return (engine::Application::PersistentDataPath() / engine::Application::Identifier() /
            fs::path(filename))
        .generic_string();
}

std::string SaveHelper::CombinePath(const std::vector<std::string>& parts) {
    // An empty part adds nothing, not even the separator that would lead up to it: a, "", b
    // gives "ab", as callers of the helper have always seen.
    std::string result;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        result += part;
        // A slash goes in only between two non-empty parts and only if the first does not end in
        // one: "a/" and "b" give "a/b", not "a//b".
        bool more = i + 1 < parts.size() && !parts[i + 1].empty();
        if (more && !part.empty() && part.back() != '/') result += '/';
    }
    return result;
}

// Creates the folders from the top down, since create_directory makes one level at a time.
// "/a/b/c.txt" splits into "", "a", "b" and "c.txt"; with needRemoveFilename the last is left out,
// and "/a" and then "/a/b" are created. The loop starts at 1 because the piece before the first
// slash is empty in an absolute path.
void SaveHelper::CreateDirectoryRecursive(std::string_view path, bool needRemoveFilename) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        pieces.push_back(
            path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    std::size_t end = pieces.size() - (needRemoveFilename ? 1 : 0);
    std::string prefix;
    for (std::size_t i = 1; i < end; ++i) {
        prefix += '/';
        prefix += pieces[i];
        std::error_code ec;
        if (!fs::exists(prefix, ec)) fs::create_directory(prefix, ec);
    }
}

// Drops only spaces and line feeds; tabs and carriage returns stay.
std::string SaveHelper::RemoveSpaces(std::string_view txt) {
    std::string out;
    out.reserve(txt.size());
    for (char c : txt) {
        if (c != ' ' && c != '\n') out += c;
    }
    return out;
}

void SaveHelper::SaveText(std::string_view txt, std::string_view filename, bool needAddedPath,
                          bool removeSpaces) {
    // WriteAtomic creates the missing folders itself, also for a relative path, which
    // CreateDirectoryRecursive would take as absolute.
    std::string path = needAddedPath ? GetPath(filename) : std::string(filename);
    engine::FileIO::WriteAtomic(path, removeSpaces ? RemoveSpaces(txt) : std::string(txt));
}

std::optional<std::string> SaveHelper::LoadText(std::string_view filename) {
    return engine::FileIO::Read(GetPath(filename));
}

std::string SaveHelper::PrettyJson(const nlohmann::ordered_json& json) {
    // Indents by four spaces and leaves non-ASCII characters as UTF-8. With the replace handler
    // invalid UTF-8 becomes U+FFFD, where the default handler would throw. ordered_json keeps the
    // keys in insertion order.
    return json.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::string> SaveHelper::LoadResourceText(std::string_view filename,
                                                        bool logMissing) {
    auto text = engine::Resources::LoadText(filename);
    if (!text && logMissing)
        engine::Log::Error("Not find resource file = " + std::string(filename));
    return text;
}

// The path is used as given; GetPath is not applied here.
void SaveHelper::WriteRecord(const std::string& path, std::string_view content,
                             const SaveGuard::Parser& isReadable) {
    SaveGuard::Write(path, content, isReadable);
}

void SaveHelper::RemoveDirectory(std::string_view folder) {
    std::error_code ec;
    fs::path path = GetPath(folder);
    // The error_code overloads report through ec, so a missing folder or a failed removal does not
    // throw.
    if (fs::is_directory(path, ec)) fs::remove_all(path, ec);
}

void SaveHelper::RemoveFile(std::string_view filename) {
    fs::path path = GetPath(filename);
    if (fs::exists(path)) fs::remove(path);
}

bool SaveHelper::IsExists(std::string_view filename) {
    return engine::FileIO::Exists(GetPath(filename));
}

// Lists the regular files directly in the folder and does not descend into subfolders. A missing
// folder gives an empty list, and an error midway ends the loop with the names found so far. The
// order is whatever the directory iterator yields.
std::vector<std::string> SaveHelper::GetFilenamesInFolder(std::string_view folder) {
    std::vector<std::string> names;
    std::string full = GetPath(folder);
    std::error_code ec;
    if (!fs::is_directory(full, ec)) return names;
    // Entry paths start with the folder they were listed from, so cutting this prefix leaves the
    // bare name: for the folder Levels, ".../Levels/a.json" becomes "a.json". Both sides use
    // forward slashes, as they come from generic_string.
    const std::string prefix = full + "/";
    for (fs::directory_iterator it(full, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().generic_string();
        for (std::size_t at; (at = name.find(prefix)) != std::string::npos;)
            name.erase(at, prefix.size());
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace corvane
