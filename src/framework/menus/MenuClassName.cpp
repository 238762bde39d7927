// Short class names from the compiler's type names.
#include "framework/menus/MenuClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace corvane {

std::string ShortClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> raw(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && raw ? raw.get() : type.name();
    // Only namespaces before the class itself count; a "::" inside template arguments stays.
    std::size_t depth = 0, cut = 0;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>' && depth > 0) --depth;
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

}  // namespace corvane
