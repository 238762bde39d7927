// The tile pictures the game shows when its configuration names none: colour emoji, kinds that
// differ in shape, not only in colour. The level tool counts them like the game does.
#pragma once

#include <string>
#include <vector>

namespace tripletile {

// Sprite names ("emoji/<character>"), in kind order.
const std::vector<std::string>& BuiltInPictures();

}  // namespace tripletile
