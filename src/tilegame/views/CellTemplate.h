// A tile template: the prefab that builds one tile view and the rectangle it gives the view
// (size and pivot), which the grid functions lay the copies out by.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace tripletile {

struct CellTemplate {
    engine::Prefab prefab;
    engine::Vector2 size{100.0f, 100.0f};
    engine::Vector2 pivot = engine::Vector2::Half();
};

}  // namespace tripletile
