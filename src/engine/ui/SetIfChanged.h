// The widget setters' rule: store a new value only when it differs, and tell the caller, so a
// widget is marked dirty (and a repaint requested) only when something really changed.
#pragma once

#include <utility>

namespace engine {

template <typename T, typename V>
bool SetIfChanged(T& field, V&& value) {
    if (field == value) return false;
    field = std::forward<V>(value);
    return true;
}

}  // namespace engine
