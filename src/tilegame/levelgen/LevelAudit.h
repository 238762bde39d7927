// The format rules of a level record as we ship it: the layout length rule, whole triples,
// tiles on the phone-shaped board, no two tiles of one layer overlapping, a size the solver
// can hold.
#pragma once

#include <string>
#include <vector>

namespace tripletile {

struct LevelAuditResult {
    std::vector<std::string> errors;    // the level must not ship
    std::vector<std::string> warnings;  // allowed, but worth a look
    bool Ok() const { return errors.empty(); }
};

class LevelAudit {
public:
    static constexpr int MaxColumn = 14;
    static constexpr int MaxRow = 18;
    static constexpr int MaxLayer = 9;
    static constexpr int MaxTiles = 256;

    // layout: the record's "l" array (kinds first, then column, row, layer per tile).
    static LevelAuditResult Check(const std::vector<int>& layout);
};

}  // namespace tripletile
