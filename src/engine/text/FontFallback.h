// The fonts to try for a run of text, best first, by script and language: each script's own
// faces, then the platform's wide-coverage faces (Noto Sans and DejaVu Sans on Debian, Roboto
// on Android) and the CJK collection as a last resort, all from the platform's FontTable. File
// names only; the text service finds them in the table's folders and skips missing ones.
#pragma once

#include <string>
#include <vector>

#include "engine/text/FontTable.h"
#include "engine/text/LanguageProfile.h"
#include "engine/text/Script.h"

namespace engine {

struct FontFace {
    std::string file;
    int index = 0;  // face inside a collection (.ttc)

    bool operator==(const FontFace&) const = default;
};

class FontFallback {
public:
    static std::vector<FontFace> Chain(Script script, const LanguageProfile& language, bool bold,
                                       const FontTable& table = FontTable::Current());
};

}  // namespace engine
