// A plain, slow transcription of the tile rules (free-tile scan per higher layer, tray with
// equal kinds side by side, triples leave, loss at a full tray) for checking the solver.
#pragma once

#include <cstdlib>
#include <vector>

#include "tilegame/solver/BoardLayout.h"

namespace tripletile::testing {

// Holds one game in progress as plain values, so a copy is an independent position that a search
// can play on from. The tiles still on the board and the kinds in the tray are the whole state,
// together with the result so far.
class ReferenceRules {
public:
    ReferenceRules(std::vector<TilePlace> tiles, std::vector<int> kinds, int capacity)
        : _capacity(capacity) {
        // A tile's id is its index in the input and stays the same when others are erased. The
        // kinds list must be at least as long as the tiles, since it is read without a check.
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            _board.push_back({static_cast<int>(i), tiles[i], kinds[i]});
            _maxLayer = std::max(_maxLayer, tiles[i].layer);
        }
    }

    enum class State { Play, Win, Lose };

    bool IsOnBoard(int id) const { return Find(id) != nullptr; }

    bool IsFree(int id) const {
        const Cell* cell = Find(id);
        if (cell == nullptr) return false;
        // _maxLayer isn't lowered when tiles leave, so the scan may pass over empty layers, which
        // doesn't affect the result.
        for (int layer = cell->place.layer + 1; layer <= _maxLayer; ++layer) {
            for (const Cell& other : _board) {
                if (other.id != id && other.place.layer == layer &&
                    std::abs(other.place.x - cell->place.x) <= 1 &&
                    std::abs(other.place.y - cell->place.y) <= 1) {
                    return false;
                }
            }
        }
        return true;
    }

    // A tap; false when it is ignored (not on the board, covered or the level is over).
    bool Click(int id) {
        // IsFree also proves that the id is on the board, which is what lets the search below run
        // without an end test.
        if (_state != State::Play || !IsFree(id)) return false;
        std::size_t at = 0;
        while (_board[at].id != id) ++at;
        // The cell is copied because the erase on the next line would invalidate a reference to
        // it.
        const Cell cell = _board[at];
        _board.erase(_board.begin() + static_cast<std::ptrdiff_t>(at));
        std::size_t insert = _tray.size();
        int same = 0;
        // The new tile goes behind the last one of its kind, or to the end if there is none. Kind
        // 0 tapped into {0, 1} gives {0, 0, 1}.
        for (std::size_t i = 0; i < _tray.size(); ++i) {
            if (_tray[i] == cell.kind) {
                insert = i + 1;
                ++same;
            }
        }
        _tray.insert(_tray.begin() + static_cast<std::ptrdiff_t>(insert), cell.kind);
        // Equal kinds are side by side, so the triple is the new tile and the two before it. With
        // {0, 0, 1} and kind 0, insert is 2, the tray becomes {0, 0, 0, 1}, and positions 0 to 2
        // are erased, leaving {1}.
        if (same + 1 >= 3) {
            _tray.erase(_tray.begin() + static_cast<std::ptrdiff_t>(insert) - 2,
                        _tray.begin() + static_cast<std::ptrdiff_t>(insert) + 1);
        }
        // The tray is measured after a triple has left, so a third tile may still be tapped with
        // one place remaining. Loss is tested before the empty board, so a last tile that fills
        // the tray loses.
        if (static_cast<int>(_tray.size()) >= _capacity) {
            _state = State::Lose;
        } else if (_board.empty()) {
            _state = State::Win;
        }
        return true;
    }

    State GetState() const { return _state; }
    const std::vector<int>& Tray() const { return _tray; }
    int BoardSize() const { return static_cast<int>(_board.size()); }

private:
    struct Cell {
        int id;
        TilePlace place;
        int kind;
    };
    // The pointer refers into _board and is good only until the next erase.
    const Cell* Find(int id) const {
        for (const Cell& c : _board) {
            if (c.id == id) return &c;
        }
        return nullptr;
    }

    std::vector<Cell> _board;
    std::vector<int> _tray;
    int _capacity;
    int _maxLayer = 0;
    State _state = State::Play;
};

}  // namespace tripletile::testing
