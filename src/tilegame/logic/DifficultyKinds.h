// How a chosen difficulty changes a level: the number of tile kinds it deals. Fewer kinds
// repeat more often, so triples are easier to find; more kinds fill the tray with singles.
#pragma once

namespace tripletile {

class DifficultyKinds {
public:
    // The kinds to deal for a level designed with `levelKinds` kinds over `tiles` tiles, at
    // `percent` of its count: rounded, at least 2 (never more than the level's own when it has
    // fewer), at most one per triple and, when `pictures` is positive, one per picture.
    static int For(int levelKinds, int tiles, int pictures, int percent);
};

}  // namespace tripletile
