// Developer: the picture collection's screens for screenshots (`--show collection|picture|box`):
// the gallery, the gallery with its newest picture enlarged, or a draw from the random box
// (with the price added to the balance first).
#pragma once

#include <string>

namespace app {

class CollectionShowcase {
public:
    static bool IsKnown(const std::string& name) {
        return name == "collection" || name == "picture" || name == "box";
    }
    // Opens what `name` asks for; false when it is not one of the collection's.
    static bool Show(const std::string& name);
};

}  // namespace app
