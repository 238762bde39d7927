// The language menu: one row per language that can be chosen, each in its own name, laid out
// in a grid; a tap selects a row, the select button switches to it (the loader shows while
// the screens redraw) and returns to the menu it names. On a first start (no language chosen
// yet) the close buttons and the back key stay locked, so the player leaves by picking a
// language. Rows are
// made once, on the first show; later shows refresh the selection and the close buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/menus/BaseMenu.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace corvane {

class LanguageCell;
class LocalizationService;

class LanguageMenu : public BaseMenu {
public:
    static constexpr const char* DefaultReturnMenu = "MainMenu";

    struct Grid {
        int columns = 3;
        engine::Vector2 cellSize{300, 100};
        engine::Vector2 spacing{16, 14};
    };

    // Design: `cellPrefab` makes a row (an object with a LanguageCell and a rectangle) under
    // `cellsParent`, placed on the grid from the parent's top centre.
    void Configure(engine::Prefab cellPrefab, engine::RectTransform* cellsParent,
                   std::vector<engine::Button*> closeBtns, engine::Button* selectBtn,
                   engine::GameObject* loaderIndicator, bool needCheckSetUserLanguage, Grid grid);
    // The menu the select and close buttons return to; a scene without it just hides this one.
    void SetReturnMenu(std::string menuName) { _returnMenu = std::move(menuName); }

    void Start() override;
    void OnDestroy() override;
    void ShowStart() override;
    void ShowComplete() override;

    void OnClickCell(LanguageCell* cell);
    void OnClickSelect();
    void OnClickClose();

    const std::vector<engine::Ref<LanguageCell>>& Cells() const { return _cells; }
    engine::Button* SelectButton() const { return _selectBtn.Get(); }
    const std::vector<engine::Ref<engine::Button>>& CloseButtons() const { return _closeBtns; }

private:
    void FillServices();
    void BuildCells();
    void RefreshState();

    engine::Prefab _cellPrefab;
    engine::Ref<engine::RectTransform> _cellsParent;
    std::vector<engine::Ref<engine::Button>> _closeBtns;
    engine::Ref<engine::Button> _selectBtn;
    engine::Ref<engine::GameObject> _loaderIndicator;
    bool _needCheckSetUserLanguage = true;
    Grid _grid;
    std::string _returnMenu = DefaultReturnMenu;
    LocalizationService* _localizationService = nullptr;
    std::vector<engine::Ref<LanguageCell>> _cells;
    std::vector<engine::SubscriptionId> _cellSubscriptions;
    bool _built = false;
    bool _wired = false;
    static const bool Injected;
};

}  // namespace corvane
