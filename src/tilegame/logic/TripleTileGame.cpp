// The rules of the tile game.
#include "tilegame/logic/TripleTileGame.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "engine/log/Log.h"
#include "framework/extensions/ListExtensions.h"
#include "tilegame/logic/BackHint.h"
#include "tilegame/logic/LampHint.h"
#include "tilegame/logic/ShuffleHint.h"

namespace tripletile {

using corvane::GameEndReasonType;
using corvane::GameStateType;

TripleTileGame::TripleTileGame(LevelModel levelModel, const TripleTileGameConfig& config,
                               IGameView* view)
    : _levelModel(std::move(levelModel)), _view(view), _config(config) {
    InitHints();
    _levelModel.Init();
    Init();
    _rewardResourceModule = std::make_shared<corvane::RewardResourceModule>("coin", 0);
    RegistrGameModule(_rewardResourceModule);
    if (_view) _view->Init(*this, _config, *_rewardResourceModule);
}

TripleTileGame::~TripleTileGame() {
    // Tiles may outlive the game (views hold them): their taps must not reach a dead game.
    UnsubscribeBoard();
}

void TripleTileGame::InitHints() {
    _hints.emplace();
    _hints->push_back(std::make_unique<LampHint>());
    _hints->push_back(std::make_unique<ShuffleHint>());
    _hints->push_back(std::make_unique<BackHint>());
}

void TripleTileGame::Init() {
    auto& cells = _levelModel.Cells;
    if (cells.size() % 3 != 0) engine::Log::Error("cells count not divide 3");
    for (const auto& cell : cells) {
        _clickSubscriptions[cell.get()] =
            cell->OnClick.Subscribe([this](CellGameModel* c) { ClickCell(c); });
    }
    CollectedCells.clear();
    ReindexBoard();
    RefreshCellsOrder();
    RefreshCellsAvailable();
}

void TripleTileGame::UnsubscribeBoard() {
    for (const auto& cell : _levelModel.Cells) {
        auto it = _clickSubscriptions.find(cell.get());
        if (it != _clickSubscriptions.end()) cell->OnClick.Unsubscribe(it->second);
    }
    _clickSubscriptions.clear();
}

void TripleTileGame::ReindexBoard() {
    _coverIndex.Build(_levelModel.Cells, _slots);
    _indexedLayers.clear();
    for (const auto& cell : _levelModel.Cells) _indexedLayers.push_back(cell->Layer);
}

void TripleTileGame::ReindexIfMoved() {
    auto& cells = _levelModel.Cells;
    // Only the rules move board tiles, and they keep the index; a tile moved or lifted from
    // outside (a tool, a test, a hint writing Index or Layer) costs one rebuild instead of a
    // wrong answer.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!(_coverIndex.Place(_slots[i]) == cells[i]->Index) ||
            _indexedLayers[i] != cells[i]->Layer) {
            ReindexBoard();
            return;
        }
    }
}

bool TripleTileGame::CanSelectedTile(std::size_t boardPosition) {
    return !_coverIndex.IsCovered(_slots[boardPosition], _levelModel.Cells[boardPosition]->Layer);
}

void TripleTileGame::RefreshCellsAvailable() {
    auto& cells = _levelModel.Cells;
    ReindexIfMoved();
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->SetAvailable(CanSelectedTile(i));
}

void TripleTileGame::RefreshCellsOrder() {
    auto& cells = _levelModel.Cells;
    std::vector<std::size_t> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return cells[a]->CompareTo(cells[b].get()) < 0;
    });
    std::vector<CellPtr> sortedCells;
    std::vector<int> sortedSlots;
    std::vector<std::int32_t> sortedLayers;
    sortedCells.reserve(cells.size());
    sortedSlots.reserve(cells.size());
    sortedLayers.reserve(cells.size());
    for (std::size_t i : order) {
        sortedCells.push_back(std::move(cells[i]));
        sortedSlots.push_back(_slots[i]);
        sortedLayers.push_back(_indexedLayers[i]);
    }
    cells.swap(sortedCells);
    _slots.swap(sortedSlots);
    _indexedLayers.swap(sortedLayers);
    OnRefreshCellsOrders.Invoke(cells);
}

void TripleTileGame::ClickCell(CellGameModel* cell) {
    if (_isLocked || cell == nullptr || !cell->IsAvailable()) return;
    // A lost level waits for its menu (continue or leave): one more tap in between would end
    // it again and take a second life.
    if (GameState != GameStateType::Play) return;
    auto& cells = _levelModel.Cells;
    // The index must describe the board as it is before a tile leaves it.
    ReindexIfMoved();
    auto it = std::find_if(cells.begin(), cells.end(),
                           [cell](const CellPtr& c) { return c.get() == cell; });
    if (it == cells.end()) return;
    const auto position = static_cast<std::size_t>(it - cells.begin());

    auto sub = _clickSubscriptions.find(cell);
    if (sub != _clickSubscriptions.end()) {
        cell->OnClick.Unsubscribe(sub->second);
        _clickSubscriptions.erase(sub);
    }
    CellPtr taken = std::move(*it);
    cells.erase(it);
    _undo.push_back({taken, position});
    ClearLampHint();
    _coverIndex.Remove(_slots[position], taken->Layer);
    _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(position));
    _indexedLayers.erase(_indexedLayers.begin() + static_cast<std::ptrdiff_t>(position));

    // Runs up to its first wait (or to its end when no triple forms) before the refresh.
    AddedCollectedCell(std::move(taken));
    RefreshCellsAvailable();
}

engine::Task TripleTileGame::AddedCollectedCell(CellPtr cell) {
    if (_isLocked) co_return;
    LockedTouch(true);

    int insertIndex = static_cast<int>(CollectedCells.size());
    int same = 0;
    for (int i = 0; i < static_cast<int>(CollectedCells.size()); ++i) {
        if (CollectedCells[i]->Type == cell->Type) {
            insertIndex = i + 1;
            ++same;
        }
    }
    CollectedCells.insert(CollectedCells.begin() + insertIndex, cell);
    OnCollectCell.Invoke(cell.get(), insertIndex);

    const bool completesTriple = same + 1 >= 3;
    if (completesTriple) {
        // Held by identity: a handler that touches the tray cannot make us remove other tiles.
        const std::array<CellPtr, 3> triple = {CollectedCells[insertIndex - 2],
                                               CollectedCells[insertIndex - 1],
                                               CollectedCells[insertIndex]};
        co_await Delay(0.2f);
        for (const auto& tile : triple) {
            OnRemoveCell.Invoke(tile.get());
            co_await Delay(0.1f);
        }
        // The tiles before the triple stay in the tray, but the board they left has changed
        // since: no tap before this one can be taken back.
        _undo.clear();
        for (auto t = triple.rbegin(); t != triple.rend(); ++t) {
            auto found = std::find(CollectedCells.begin(), CollectedCells.end(), *t);
            if (found != CollectedCells.end()) CollectedCells.erase(found);
        }
        co_await Delay(0.2f);
        OnCollectCell.Invoke(nullptr, 0);
    }

    // A move that completes a triple never loses, also when continues have left the tray past
    // its capacity and three fewer still fill it.
    if (!completesTriple &&
        static_cast<int>(CollectedCells.size()) >= _config.MaxCountSelectedCells) {
        EndGame(GameStateType::Lose, GameEndReasonType::Unknown);
    } else if (_levelModel.Cells.empty()) {
        EndGame(GameStateType::Win, GameEndReasonType::Unknown);
    }
    LockedTouch(false);
}

engine::Task TripleTileGame::ShuffleBoard() {
    if (_isLocked) co_return;
    LockedTouch(true);
    _undo.clear();
    ClearLampHint();
    OnPreShuffle.Invoke();
    co_await Delay(0.5f);

    auto& cells = _levelModel.Cells;
    struct Place {
        CellIndex index;
        int layer;
    };
    std::vector<Place> places;
    places.reserve(cells.size());
    for (const auto& cell : cells) places.push_back({cell->Index, cell->Layer});
    corvane::ListExtensions::Shuffle(places);
    for (std::size_t k = 0; k < cells.size() && k < places.size(); ++k) {
        cells[k]->Layer = places[k].layer;
        cells[k]->ChangeIndex(places[k].index);
    }
    // The same places and layers, only other tiles on them: the index needs new slots only,
    // but a rebuild keeps it simple and runs once per shuffle.
    ReindexBoard();
    RefreshCellsAvailable();
    RefreshCellsOrder();

    co_await Delay(0.5f);
    LockedTouch(false);
}

bool TripleTileGame::CanShuffleChange() const {
    const auto& cells = _levelModel.Cells;
    for (const auto& cell : cells) {
        if (cell->Type != cells.front()->Type) return true;
    }
    return false;
}

void TripleTileGame::ShowLampHint(const std::vector<CellGameModel*>& cells) {
    _lampShown = !cells.empty();
    OnLampHint.Invoke(cells);
}

void TripleTileGame::ClearLampHint() {
    if (!_lampShown) return;
    _lampShown = false;
    OnLampHint.Invoke({});
}

bool TripleTileGame::CanUndo() const {
    if (_undo.empty()) return false;
    const CellPtr& last = _undo.back().cell;
    return std::find(CollectedCells.begin(), CollectedCells.end(), last) != CollectedCells.end();
}

bool TripleTileGame::UndoLastMove() {
    if (_isLocked || GameState != GameStateType::Play || !CanUndo()) return false;
    // Held for the step, as a tap holds it; its release saves the level in progress.
    LockedTouch(true);
    TakenTile last = std::move(_undo.back());
    _undo.pop_back();
    CollectedCells.erase(std::find(CollectedCells.begin(), CollectedCells.end(), last.cell));
    auto& cells = _levelModel.Cells;
    const std::size_t position = std::min(last.position, cells.size());
    cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(position), last.cell);
    CellGameModel* cell = last.cell.get();
    _clickSubscriptions[cell] = cell->OnClick.Subscribe([this](CellGameModel* c) { ClickCell(c); });
    ClearLampHint();
    // Once per undo: the place comes back, so the index is built again.
    ReindexBoard();
    RefreshCellsAvailable();
    OnReturnCell.Invoke(cell, static_cast<int>(position));
    OnCollectCell.Invoke(nullptr, 0);  // the tray closes up
    OnRefreshCellsOrders.Invoke(cells);
    LockedTouch(false);
    return true;
}

void TripleTileGame::ContinueFromGameOver() {
    engine::Log::Info("ContinueFromGameOver called");
    if (GameState != GameStateType::Lose) {
        engine::Log::Info(
            "ContinueFromGameOver called, but GameState is not Lose. Current state: " +
            std::string(corvane::ToString(GameState)));
        return;
    }
    // The tray stays as it was, but the board's places of a second game are not the first's.
    _undo.clear();
    engine::Log::Info("Changing game state from Lose to Play");
    GameState = GameStateType::Play;
    engine::Log::Info("Resuming game");
    Resume();
    Resume();
    engine::Log::Info("Refreshing cells availability");
    RefreshCellsAvailable();
    engine::Log::Info("Refreshing cells order");
    RefreshCellsOrder();
    engine::Log::Info("Invoking OnRefreshCellsOrders event");
    OnRefreshCellsOrders.Invoke(_levelModel.Cells);
    engine::Log::Info("Invoking OnGameStateChanged event");
    OnGameStateChanged.Invoke(GameStateType::Play);
    engine::Log::Info("Game resumed. Cells count: " + std::to_string(_levelModel.Cells.size()) +
                      ", CollectedCells count: " + std::to_string(CollectedCells.size()));
}

void TripleTileGame::SimulateEndGame() {
    EndGame(GameStateType::Win, GameEndReasonType::Unknown);
}

void TripleTileGame::Destroy() {
    Game::Destroy();
    UnsubscribeBoard();
}

}  // namespace tripletile
