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
    // layout: the record's "l" array (kinds first, then column, row, layer per tile);
    // pictureCount: the tile pictures the game has (0: not checked). Every problem that makes
    // the game refuse the level (LayoutRules) is an error here too.
    static LevelAuditResult Check(const std::vector<int>& layout, int pictureCount = 0);
};

}  // namespace tripletile
