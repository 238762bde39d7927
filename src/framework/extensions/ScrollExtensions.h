// Filling a scroll list with copies of one cell template in rows of equal gaps.
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {
class ScrollList;
}

namespace corvane {

class ScrollExtensions {
public:
    // `count` copies of the template in the list's content, `columns` a row, with even
    // horizontal gaps; rows start `startSpaceY` below the top, `spaceY` apart. The content
    // grows by a row for every filled one. Returns the copies in creation order; none (and an
    // error line) for no columns.
    static std::vector<engine::GameObject*> AddedVerticalCells(engine::ScrollList* list,
                                                               const engine::Prefab& cell,
                                                               int count, int columns,
                                                               float startSpaceY, float spaceY);
};

}  // namespace corvane
