// Font file discovery and the open-font cache.
#include "engine/backends/sdl/text/SdlFontStore.h"

#include <algorithm>
#include <cstdlib>

#include "engine/log/Log.h"

namespace engine::sdl {

namespace {
// Not a hard cap while drawing: Get opens faces past it, and the count comes back down to 24 only
// when Trim runs.
constexpr std::size_t kMaxOpen = 24;  // faces, not sizes
}

SdlFontStore::SdlFontStore(const FontTable& table) : _table(table) {
    _ttfReady = TTF_Init() == 0;  // reference-counted; released on destruction
    if (!_ttfReady) Log::Error(std::string("Text: cannot start SDL_ttf: ") + TTF_GetError());
    // Scanned before the table's folders because the first file found under a name is the one
    // kept, so this directory overrides them.
    if (const char* dir = std::getenv("TT_FONT_DIR")) Scan(dir);
    for (const auto& folder : _table.folders) Scan(folder);
    if (_files.empty())
        Log::Error("Text: no font files found in " + _table.FolderList() + " (" + _table.name +
                   " font table)");
}

// Walks the disk without needing a store, in the constructor's folder order, and stops at the
// first regular file of that exact name. A folder that cannot be read ends its own walk only; the
// next is still tried. An empty path means no match.
std::filesystem::path SdlFontStore::Locate(const FontTable& table, const std::string& file) {
    std::vector<std::string> folders = table.folders;
    if (const char* dir = std::getenv("TT_FONT_DIR")) folders.insert(folders.begin(), dir);
    for (const auto& folder : folders) {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(
                 folder, std::filesystem::directory_options::skip_permission_denied, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == file && it->is_regular_file(ec)) return it->path();
        }
    }
    return {};
}

SdlFontStore::~SdlFontStore() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, open] : _open) TTF_CloseFont(open.font);
    if (_ttfReady) TTF_Quit();  // reference-counted by SDL_ttf
}

void SdlFontStore::Scan(const std::filesystem::path& dir) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(
             dir, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // An error left in ec here does not end the walk, since the increment that follows sets ec
        // afresh.
        if (!it->is_regular_file(ec)) continue;
        std::string ext = it->path().extension().string();
        if (ext != ".ttf" && ext != ".ttc" && ext != ".otf") continue;
        _files.emplace(it->path().filename().string(), it->path());  // first folder wins
    }
}

std::filesystem::path SdlFontStore::PathOf(const std::string& file) const {
    auto it = _files.find(file);
    return it == _files.end() ? std::filesystem::path() : it->second;
}

bool SdlFontStore::Has(const FontFace& face) const {
    return _files.count(face.file) > 0;
}

// Each face has one open font, resized in place, so a pointer returned earlier changes size when
// the same face is asked for at another. The store keeps ownership; callers must not close it or
// hold it across Trim.
TTF_Font* SdlFontStore::Get(const FontFace& face, int pixelSize) {
    if (!_ttfReady) return nullptr;
    Key key{face.file, face.index};
    const int size = std::clamp(pixelSize, 1, 1024);
    if (auto it = _open.find(key); it != _open.end()) {
        auto pos = std::find(_recent.begin(), _recent.end(), key);
        if (pos != _recent.begin()) _recent.splice(_recent.begin(), _recent, pos);
        if (it->second.size != size) {
            // On failure the recorded size stays as it was, so the next request for this size
            // tries again.
            if (TTF_SetFontSize(it->second.font, size) != 0) {
                Log::Warning("Text: font " + face.file + "#" + std::to_string(face.index) +
                             " cannot take size " + std::to_string(size) + ": " + TTF_GetError());
                return nullptr;
            }
            it->second.size = size;
        }
        return it->second.font;
    }
    std::filesystem::path path = PathOf(face.file);
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), size, face.index);
    if (!font) {
        std::string name = face.file + "#" + std::to_string(face.index);
        // Only the warning is limited to once per face; opening is attempted again on every call.
        if (std::find(_failed.begin(), _failed.end(), name) == _failed.end()) {
            _failed.push_back(name);
            // The chain's next face draws instead (the last resort, the missing-glyph box).
            Log::Warning("Text: font " + name + " unavailable" +
                         (path.empty() ? " (not in " + _table.FolderList() + ", " + _table.name +
                                             " font table); the next face in the chain draws"
                                       : std::string(": ") + TTF_GetError()));
        }
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // _open and _recent gain and lose keys together; the lookup above and Trim both rely on that.
    _open.emplace(key, Open{font, size});
    _recent.push_front(key);
    return font;
}

// Closes the least recently requested faces first: with 26 open, the last two in _recent go.
void SdlFontStore::Trim() {
    while (_open.size() > kMaxOpen) {
        // Copied, because pop_back destroys the list's own key.
        Key old = _recent.back();
        _recent.pop_back();
        TTF_CloseFont(_open[old].font);
        _open.erase(old);
    }
}

}  // namespace engine::sdl
