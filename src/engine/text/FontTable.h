// Where a platform keeps its fonts and what the faces are called: the folders to search and,
// per script, the face files to try first. Debian ships Noto under /usr/share/fonts; an
// Android phone has its own Noto and Roboto files in /system/fonts, with the emoji and CJK
// faces under other names. "{w}" in a face name stands for the weight, Regular or Bold.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/text/Script.h"

namespace engine {

struct FontFace;

struct FontTable {
    std::string name;                  // "debian", "android": for log lines
    std::vector<std::string> folders;  // searched in order; the first file of a name wins
    std::map<Script, std::vector<std::string>> scripts;  // a script's own faces, best first
    std::vector<std::string> common;                     // wide-coverage faces after a script's own
    std::string cjk;    // the CJK collection; its face follows the language
    std::string emoji;  // the colour emoji face

    static const FontTable& Debian();
    static const FontTable& Android();
    // The table of the platform this build runs on.
    static const FontTable& Current();

    // The face name with "{w}" replaced by the weight.
    static std::string Weighted(const std::string& face, bool bold);
    // The folders as one line, for log lines.
    std::string FolderList() const;
};

}  // namespace engine
