// Grid helpers for boards of cubes: the position of a 3D index for a cell size, and copies of
// a template placed on a list of indexes, optionally centred on the origin. Scene objects have
// no depth here, so the placements are returned for the caller to apply.
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace tripletile {

struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct CubePlacement {
    engine::GameObject* object = nullptr;
    Vector3 position;
};

class CubeBoardExtensions {
public:
    static Vector3 GetCellPosition(Vector3 cellSize, Vector3 index) {
        return {cellSize.x * index.x, cellSize.y * index.y, cellSize.z * index.z};
    }
    static std::vector<CubePlacement> AddedCells(const std::vector<Vector3>& indexes,
                                                 const engine::Prefab& prefab,
                                                 engine::GameObject* parent, Vector3 cellSize,
                                                 bool centered);
};

}  // namespace tripletile
