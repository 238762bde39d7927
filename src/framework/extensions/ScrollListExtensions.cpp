// See ScrollListExtensions.h.
#include "framework/extensions/ScrollListExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"

namespace corvane {

// Gives the place of the cell's pivot measured from the top left, with y negative downwards. The
// vertical pivot counts from the cell's bottom, so it is subtracted from row + 1. Row 1, column 2,
// border 10, a centred pivot and cells of 100 x 50 give (30 + 250, -(20 + 75)) = (280, -95).
engine::Vector2 ScrollListExtensions::GetPosition(int row, int column, float border,
                                                  engine::Vector2 cellPivot,
                                                  engine::Vector2 cellSize) {
    return {border * (column + 1) + (cellPivot.x + column) * cellSize.x,
            -(border * (row + 1) + (row + 1 - cellPivot.y) * cellSize.y)};
}

void ScrollListExtensions::VerticalLayout(engine::ScrollList* list, int countColumns) {
    engine::RectTransform* content = list ? list->Content() : nullptr;
    if (!content || countColumns < 1) return;
    std::vector<engine::GameObject*> children = content->gameObject()->Children();
    float width = content->Size().x;
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* child = children[i]->GetComponent<engine::RectTransform>();
        // The index still advances past a child without a rectangle, so its slot stays empty.
        if (!child) continue;
        engine::Vector2 size = child->Size();
        // Width 710 with 3 columns of 200 leaves 110 / 4 = 27.5, cut to 27. Cells too wide for the
        // content make the gap negative, and they overlap.
        float gap = std::trunc((width - countColumns * size.x) / (countColumns + 1));
        int column = static_cast<int>(i) % countColumns, row = static_cast<int>(i) / countColumns;
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSize(size);
        child->SetAnchoredPosition(GetPosition(row, column, gap, child->Pivot(), size));
        // Set again for each child, so the last one placed decides. Rows 0 and 1 of height 50 with
        // gap 10 need 3 gaps and 2 cells: 130.
        content->SetHeight(gap * (row + 2) + size.y * (row + 1));
    }
}

}  // namespace corvane
