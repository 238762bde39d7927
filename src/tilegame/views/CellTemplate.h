// A tile template: the prefab that builds one tile view and the rectangle it gives the view
// (size and pivot), which the grid functions lay the copies out by.
#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "tilegame/views/CoverCulling.h"

namespace tripletile {

struct CellTemplate {
    engine::Prefab prefab;
    engine::Vector2 size{100.0f, 100.0f};
    engine::Vector2 pivot = engine::Vector2::Half();
    // The tile's drawn shape, when its face is opaque: lets the board leave out tiles that
    // others hide wholly. None: every tile is drawn.
    std::optional<CoverShape> cover;
};

}  // namespace tripletile
