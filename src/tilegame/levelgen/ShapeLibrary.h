// The figures levels are built on: pictures drawn in whole tiles ('#' a tile), at most 7
// tiles wide and 9 tall so that every board stays phone-shaped.
#pragma once

#include <string>
#include <vector>

namespace tripletile {

struct Shape {
    std::string name;
    std::vector<std::string> rows;  // top row first
};

class ShapeLibrary {
public:
    static const std::vector<Shape>& All();
    static const Shape* Find(const std::string& name);
};

}  // namespace tripletile
