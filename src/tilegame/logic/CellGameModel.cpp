// One tile of a level.
#include "tilegame/logic/CellGameModel.h"

namespace tripletile {

// Stores a tile's new state before raising the event, so listeners read the new value; setting the
// same availability stays silent, while ChangeIndex fires even for an unchanged place.
void CellGameModel::SetAvailable(bool available) {
    if (available == _isAvailable) return;
    _isAvailable = available;
    OnChangeAvailable.Invoke();
}

void CellGameModel::Click() {
    OnClick.Invoke(this);
}

void CellGameModel::ChangeIndex(CellIndex index) {
    Index = index;
    OnChangeIndex.Invoke();
}

int CellGameModel::CompareTo(const CellGameModel* other) const {
    if (other == nullptr) return 1;
    if (Layer > other->Layer) return 1;
    if (Layer < other->Layer) return -1;
    // Rows compare in reverse: row 3 against row 5 gives 1.
    if (other->Index.y > Index.y) return 1;
    if (other->Index.y < Index.y) return -1;
    return 0;
}

}  // namespace tripletile
