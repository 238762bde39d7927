// The tile template: a cream rounded tile with a visible edge and a drop shadow (so layers
// read at a glance), a colour-emoji picture, a gold ring for the lamp hint, and its animator
// ("open", "locked", "remove"). And the pictures: kinds that differ in shape, not only in
// colour.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "tilegame/views/CellTemplate.h"

namespace app::design {

tripletile::CellTemplate TileTemplate();
std::shared_ptr<const engine::AnimatorController> TileAnimator();
// The picture names handed to the tiles: emoji, drawn with the colour emoji font.
const std::vector<std::string>& TilePictures();

}  // namespace app::design
