// The identity of a menu: the short name of its class, without namespaces ("MainMenu"). A
// template, a live instance and the bare string all designate the same menu through it.
#pragma once

#include <string>
#include <typeinfo>

namespace corvane {

// "corvane::WinMenu" -> "WinMenu"; template arguments are kept as they are.
std::string ShortClassName(const std::type_info& type);

template <typename T>
const std::string& MenuClassName() {
    static const std::string name = ShortClassName(typeid(T));
    return name;
}

}  // namespace corvane
