// See OneHintView.h.
#include "framework/hints/OneHintView.h"

#include "framework/hints/ButtonHint.h"

namespace corvane {

// Hands the preset hint and the game to the ButtonHint beside it.
void OneHintView::Init(Game* game) {
    if (auto* button = GetComponent<ButtonHint>()) button->Init(_hintSo, game);
}

}  // namespace corvane
