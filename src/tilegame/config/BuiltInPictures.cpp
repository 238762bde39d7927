#include "tilegame/config/BuiltInPictures.h"

namespace tripletile {

const std::vector<std::string>& BuiltInPictures() {
    // Shapes first: round, long, bunched, pointed, leafy, starry, animals, tools.
    static const std::vector<std::string> pictures = [] {
        std::vector<std::string> out;
        for (const char* e :
             {"🍎", "🍌", "🍇", "🥕", "🍀", "⭐", "🐟", "🌸", "🍄", "🔔", "🌙", "🌂",    "🐢", "🦋",
              "🍉", "🌵", "🐝", "🍋",    "💎", "🔑", "⚓", "🐙", "🍓", "🌻", "🐧", "🦊", "🐸", "🍩"})
            out.push_back(std::string("emoji/") + e);
        return out;
    }();
    return pictures;
}

}  // namespace tripletile
