// Grid placement of a scroll list's rows: the content's children in columns with even gaps,
// and the content as tall as its rows.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class ScrollList;
}

namespace corvane {

class ScrollListExtensions {
public:
    // Lays the content's children out in `countColumns` columns (each child anchored at the
    // content's top left); gap g = (content width - columns x child width) / (columns + 1),
    // whole units. The content's height follows the last row.
    static void VerticalLayout(engine::ScrollList* list, int countColumns);
    static engine::Vector2 GetPosition(int row, int column, float border, engine::Vector2 cellPivot,
                                       engine::Vector2 cellSize);
};

}  // namespace corvane
