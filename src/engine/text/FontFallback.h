// The fonts to try for a run of text, best first, by script and language: each script's own
// Noto face, then Noto Sans, then DejaVu Sans and the CJK collection as a last resort. File
// names only; the text service finds them in the font folders and skips missing ones.
#pragma once

#include <string>
#include <vector>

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
    static std::vector<FontFace> Chain(Script script, const LanguageProfile& language, bool bold);
};

}  // namespace engine
