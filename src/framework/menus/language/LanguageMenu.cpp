// See LanguageMenu.h.
#include "framework/menus/language/LanguageMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/inject/InjectService.h"
#include "framework/localization/LocalizationData.h"
#include "framework/localization/LocalizationService.h"
#include "framework/menus/BackClosesMenu.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/language/LanguageCell.h"

namespace corvane {

// Builds the language rows, tracks which one is selected and applies it on the select button.
// Start and both show hooks lead to RefreshState, which fetches the service, builds the rows if
// that has not been done, and sets the locks and the selection from the service. A pick not yet
// confirmed lives only in the rows' selected flags: OnClickCell sets them and OnClickSelect reads
// them, so a refresh in between puts the selection back on the current language.
const bool LanguageMenu::Injected =
    InjectField<LanguageMenu>().Field(&LanguageMenu::_localizationService);

void LanguageMenu::Configure(engine::Prefab cellPrefab, engine::RectTransform* cellsParent,
                             std::vector<engine::Button*> closeBtns, engine::Button* selectBtn,
                             engine::GameObject* loaderIndicator, bool needCheckSetUserLanguage,
                             Grid grid) {
    _cellPrefab = std::move(cellPrefab);
    _cellsParent = cellsParent;
    _closeBtns.clear();
    for (auto* b : closeBtns) _closeBtns.emplace_back(b);
    _selectBtn = selectBtn;
    _loaderIndicator = loaderIndicator;
    _needCheckSetUserLanguage = needCheckSetUserLanguage;
    _grid = grid;
}

void LanguageMenu::FillServices() {
    // Binds only while the pointer is null, so every entry point can call this first, whichever of
    // Start and the show hooks runs earlier.
    if (!_localizationService) InjectService::BindFields(this);
}

void LanguageMenu::Start() {
    FillServices();
    // Guards against a second run of Start, which would subscribe the buttons twice and handle one
    // click two times.
    if (!_wired) {
        _wired = true;
        for (auto& close : _closeBtns)
            AddedListenerToButton(close.Get(), [this] { OnClickClose(); });
        AddedListenerToButton(_selectBtn.Get(), [this] { OnClickSelect(); });
    }
    BuildCells();
    RefreshState();
}

void LanguageMenu::OnDestroy() {
    // The two lists run in parallel: BuildCells adds to both for each row, so index i gives the
    // row and its own subscription. Rows already destroyed read as null and are skipped.
    for (std::size_t i = 0; i < _cells.size(); ++i)
        if (auto* cell = _cells[i].Get()) cell->OnClick.Unsubscribe(_cellSubscriptions[i]);
    _cells.clear();
    _cellSubscriptions.clear();
    BaseMenu::OnDestroy();
}

void LanguageMenu::BuildCells() {
    if (_built) return;
    FillServices();
    auto* parent = _cellsParent.Get();
    LocalizationService* service = _localizationService;
    // Leaves before _built is set, so a later refresh tries again once the parent, prefab and
    // service are there.
    if (!parent || !_cellPrefab || !service) return;
    _built = true;
    const auto languages = service->SupportLanguages();
    // At least one column, because the count divides the index below.
    const int columns = _grid.columns > 0 ? _grid.columns : 1;
    // With the default grid: 3 * 300 + 2 * 16 = 932.
    const float rowWidth = columns * _grid.cellSize.x + (columns - 1) * _grid.spacing.x;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        engine::GameObject* object =
            engine::GameObject::Instantiate(_cellPrefab, parent->gameObject());
        auto* cell = object ? object->GetComponent<LanguageCell>() : nullptr;
        auto* rt = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        // The place on the grid comes from i, so a language whose row could not be made leaves a
        // gap and the others keep their places.
        if (!cell || !rt) continue;
        // Fills row by row: index 4 with 3 columns gives column 1, row 1. With the default grid
        // its centre is at x = -466 + 150 + 316 = 0 and y = -50 - 114 = -164 from the top centre.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(_grid.cellSize);
        rt->SetAnchoredPosition(
            {-rowWidth / 2 + _grid.cellSize.x / 2 + column * (_grid.cellSize.x + _grid.spacing.x),
             -_grid.cellSize.y / 2 - row * (_grid.cellSize.y + _grid.spacing.y)});
        cell->Init(languages[i]);
        _cellSubscriptions.push_back(
            cell->OnClick.Subscribe([this](LanguageCell* c) { OnClickCell(c); }));
        _cells.emplace_back(cell);
    }
}

void LanguageMenu::ShowStart() {
    // Locked from the first frame it is seen, not only once the pop-in has ended.
    RefreshState();
}

void LanguageMenu::ShowComplete() {
    RefreshState();
}

void LanguageMenu::RefreshState() {
    FillServices();
    BuildCells();
    // Undoes what OnClickSelect left behind, a hidden select button and a visible loader, so the
    // menu can be used again on its next show.
    if (auto* select = _selectBtn.Get()) select->gameObject()->SetActive(true);
    if (auto* loader = _loaderIndicator.Get()) loader->SetActive(false);
    LocalizationService* service = _localizationService;
    // When the check is on and the service is absent, the menu counts as locked.
    const bool canClose = !_needCheckSetUserLanguage || (service && service->IsUserSetLanguage());
    for (auto& close : _closeBtns)
        if (auto* b = close.Get()) b->SetInteractable(canClose);
    // The back key closes it too, but never past the first start's lock.
    auto* mark = GetComponent<BackClosesMenu>();
    // The component is added only when absent and removed only when present, so repeated refreshes
    // do not stack copies of it.
    if (canClose && !mark) gameObject()->AddComponent<BackClosesMenu>();
    if (!canClose && mark) engine::Object::Destroy(mark);
    if (!service) return;
    const DeviceLanguage current = service->CurrentLanguage();
    for (auto& c : _cells)
        if (auto* cell = c.Get()) cell->SetSelected(cell->Data() && cell->Data()->Id == current);
}

void LanguageMenu::OnClickCell(LanguageCell* cell) {
    // Marks the tapped language and clears the other rows. The game's language stays as it was
    // until OnClickSelect.
    if (!cell || !cell->Data()) return;
    const DeviceLanguage language = cell->Data()->Id;
    for (auto& c : _cells)
        if (auto* row = c.Get()) row->SetSelected(row->Data() && row->Data()->Id == language);
}

void LanguageMenu::OnClickSelect() {
    FillServices();
    for (auto& c : _cells) {
        auto* cell = c.Get();
        // Finds the first selected row; the break below means at most one language change per
        // click.
        if (!cell || !cell->IsSelected() || !cell->Data()) continue;
        if (LocalizationService* service = _localizationService)
            service->ChangeLanguage(cell->Data()->Id);
        if (auto* select = _selectBtn.Get()) select->gameObject()->SetActive(false);
        if (auto* loader = _loaderIndicator.Get()) loader->SetActive(true);
        break;
    }
    // Called directly, not through a close button, so it leaves the menu even while those buttons
    // are locked.
    OnClickClose();
}

void LanguageMenu::OnClickClose() {
    // This menu hides itself only when no menu is found under the return name; otherwise the
    // return menu is shown instead, without data.
    if (MenusService::GetMenu(_returnMenu))
        MenusService::Show(_returnMenu, nullptr);
    else
        MenusService::Hide(this);
}

}  // namespace corvane
