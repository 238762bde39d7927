// DataTable: string keys to values of any type, e.g. the parameters handed to a menu or a
// scene. Share one with std::shared_ptr when the receiver must see the caller's table.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class DataTable {
public:
    template <typename T>
    void Set(std::string key, T value) {
        _values[std::move(key)] = std::move(value);
    }
    // Text is kept as std::string, so Get<std::string> finds it.
    void Set(std::string key, const char* value) { _values[std::move(key)] = std::string(value); }
    bool Has(std::string_view key) const { return _values.find(key) != _values.end(); }
    // The value when the key holds a T; null otherwise.
    template <typename T>
    const T* TryGet(std::string_view key) const {
        auto it = _values.find(key);
        return it == _values.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    template <typename T>
    T* TryGet(std::string_view key) {
        auto it = _values.find(key);
        return it == _values.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    // The value, or the default when missing; a value of another type also logs a warning.
    template <typename T>
    T Get(std::string_view key, T defaultValue = T{}) const {
        auto it = _values.find(key);
        if (it == _values.end()) return defaultValue;
        if (const T* v = std::any_cast<T>(&it->second)) return *v;
        WarnType(key);
        return defaultValue;
    }
    const std::any* Find(std::string_view key) const {
        auto it = _values.find(key);
        return it == _values.end() ? nullptr : &it->second;
    }
    bool Remove(std::string_view key);
    void Clear() { _values.clear(); }
    std::size_t Count() const { return _values.size(); }
    bool Empty() const { return _values.empty(); }
    std::vector<std::string> Keys() const;

private:
    static void WarnType(std::string_view key);
    std::map<std::string, std::any, std::less<>> _values;
};

}  // namespace engine
