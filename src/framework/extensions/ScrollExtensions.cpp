// See ScrollExtensions.h.
#include "framework/extensions/ScrollExtensions.h"

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"

namespace corvane {

std::vector<engine::GameObject*> ScrollExtensions::AddedVerticalCells(engine::ScrollList* list,
                                                                      const engine::Prefab& cell,
                                                                      int count, int columns,
                                                                      float startSpaceY,
                                                                      float spaceY) {
    std::vector<engine::GameObject*> made;
    engine::RectTransform* content = list ? list->Content() : nullptr;
    // A missing list, content or template, or a count of 0 or less, gives an empty result without
    // an error line.
    if (!content || !cell || count <= 0) return made;
    if (columns < 1) {
        engine::Log::Error("ScrollExtensions: " + std::to_string(columns) + " columns");
        return made;
    }
    const float width = content->Size().x;
    int filledRows = 0;
    engine::Vector2 size;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = engine::GameObject::Instantiate(cell, content->gameObject());
        // The copy is recorded before its rectangle is checked, so the result has one entry per
        // requested cell. One without a rectangle is not placed, and its grid slot stays empty.
        made.push_back(object);
        auto* rt = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (!rt) continue;
        size = rt->Size();
        // A row has one more gap than it has cells, counting both edges: width 700 with 3 cells of
        // 200 leaves 100 for 4 gaps, 25 each.
        const float gap = (width - columns * size.x) / (columns + 1);
        const int row = i / columns, column = i % columns;
        rt->SetAnchors({0, 1}, {0, 1});
        // The size was read before the anchors changed and is written back, so the cell keeps its
        // measured size.
        rt->SetSize(size);
        rt->SetPivot({0.5f, 0.5f});
        // With the pivot in the middle the position is the cell's centre, hence the half sizes; y
        // falls below the top edge. With gap 25 and width 200, column 1 is centred at 25 + 100 +
        // 225 = 350.
        rt->SetAnchoredPosition({gap + size.x / 2 + column * (size.x + gap),
                                 -startSpaceY - size.y / 2 - row * (size.y + spaceY)});
        if (column == columns - 1) ++filledRows;
    }
    content->SetHeight(startSpaceY + filledRows * (size.y + spaceY));
    return made;
}

}  // namespace corvane
