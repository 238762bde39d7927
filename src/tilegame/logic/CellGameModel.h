// One tile of a level: its place on the half-tile grid, its layer and kind, whether it is free,
// and the events the board and the rules follow.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/events/Event.h"

namespace tripletile {

// Column and row in half-tile steps; rows grow upward.
struct CellIndex {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const CellIndex&, const CellIndex&) = default;
};

class CellGameModel {
public:
    CellGameModel() = default;
    CellGameModel(CellIndex index, std::int32_t layer, std::int32_t type = 0)
        : Index(index), Layer(layer), Type(type) {}
    // A tile is one object shared by the board, the tray and its view: never copied.
    CellGameModel(const CellGameModel&) = delete;
    CellGameModel& operator=(const CellGameModel&) = delete;

    CellIndex Index;
    std::int32_t Layer = 0;
    std::int32_t Type = 0;
    // Opaque slot for the tile's scene object; the rules never read it.
    void* View = nullptr;

    bool IsAvailable() const { return _isAvailable; }

    engine::Event<> OnChangeAvailable;
    engine::Event<> OnChangeIndex;
    engine::Event<CellGameModel*> OnClick;

    void SetAvailable(bool available);
    void Click();
    void ChangeIndex(CellIndex index);

    // Drawing order: lower layer first, then higher row first; columns are not compared.
    // A null other sorts first (result 1).
    int CompareTo(const CellGameModel* other) const;

private:
    bool _isAvailable = false;
};

using CellPtr = std::shared_ptr<CellGameModel>;

}  // namespace tripletile
