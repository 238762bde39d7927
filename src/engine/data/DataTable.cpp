/*
 * Removes entries, lists the keys and words the warning that Get logs when a key holds another
 * type.
 */
#include "engine/data/DataTable.h"

#include "engine/log/Log.h"

namespace engine {

bool DataTable::Remove(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return false;
    _values.erase(it);
    return true;
}

std::vector<std::string> DataTable::Keys() const {
    std::vector<std::string> keys;
    // The map is sorted, so the keys come out in ascending order.
    keys.reserve(_values.size());
    for (auto& [key, value] : _values) keys.push_back(key);
    return keys;
}

void DataTable::WarnType(std::string_view key) {
    Log::Warning("DataTable: '" + std::string(key) + "' holds a value of another type");
}

}  // namespace engine
