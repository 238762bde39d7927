// Open fonts by face. Finds the font files under the folders of the platform's FontTable (and
// $TT_FONT_DIR first) and keeps one open font per face, set to the pixel size asked for: a face
// opened once per size would hold its own copy of the face's tables for every size (about 2.7 MB
// each for the CJK face). Closes the least recently used faces when too many are open.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/text/FontFallback.h"
#include "engine/text/FontTable.h"

namespace engine::sdl {

class SdlFontStore {
public:
    explicit SdlFontStore(const FontTable& table = FontTable::Current());
    ~SdlFontStore();
    SdlFontStore(const SdlFontStore&) = delete;
    SdlFontStore& operator=(const SdlFontStore&) = delete;

    // The face at `pixelSize`; null when its file is missing or unreadable (logged once). The
    // font is the face's one open font: it stays at this size until the face is asked for at
    // another, so callers use it before asking for the same face at another size.
    TTF_Font* Get(const FontFace& face, int pixelSize);
    bool Has(const FontFace& face) const;
    // Closes the least recently used fonts past the limit; fonts handed out before are invalid
    // after it, so callers trim only between layouts.
    void Trim();
    std::filesystem::path PathOf(const std::string& file) const;
    bool Ready() const { return _ttfReady; }
    std::size_t OpenCount() const { return _open.size(); }
    const FontTable& Table() const { return _table; }

    // The path of one font file under the table's folders (and $TT_FONT_DIR); empty when none.
    static std::filesystem::path Locate(const FontTable& table, const std::string& file);

private:
    struct Key {
        std::string file;
        int index;
        auto operator<=>(const Key&) const = default;
    };
    struct Open {
        TTF_Font* font;
        int size;
    };
    void Scan(const std::filesystem::path& dir);

    const FontTable& _table;
    bool _ttfReady = false;
    std::map<std::string, std::filesystem::path> _files;  // file name -> path
    std::map<Key, Open> _open;
    std::list<Key> _recent;  // front: most recent
    std::vector<std::string> _failed;
};

}  // namespace engine::sdl
