#include "engine/prefs/PlayerPrefs.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/io/FileIO.h"
#include "engine/json/JsonFields.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
    std::map<std::string, Value, std::less<>> values;
    std::filesystem::path path;
    bool dirty = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

template <typename T>
const T* Find(std::string_view key) {
    auto& values = State().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value value) {
    auto& s = State();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    s.dirty = true;
}

// JSON has no NaN or infinity; they travel as strings.
nlohmann::json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

bool FloatFromJson(const nlohmann::json& j, float& out) {
    if (j.is_number()) {
        double d = j.get<double>();
        if (std::isfinite(d) && std::fabs(d) > 3.4028234663852886e38) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (j.is_string()) {
        auto s = j.get<std::string>();
        if (s == "NaN")
            out = std::nanf("");
        else if (s == "Infinity")
            out = INFINITY;
        else if (s == "-Infinity")
            out = -INFINITY;
        else
            return false;
        return true;
    }
    return false;
}

// Reads what it can; false when anything in the file was unusable.
bool Parse(const std::string& text, std::string& problem) {
    auto parsed = JsonFields::ParseObject(text, problem);
    if (!parsed) return false;
    const nlohmann::json& root = *parsed;
    bool clean = true;
    auto& values = State().values;
    auto section = [&](const char* name) -> const nlohmann::json* {
        auto it = root.find(name);
        if (it == root.end()) return nullptr;
        if (!it->is_object()) {
            clean = false;
            return nullptr;
        }
        return &*it;
    };
    if (auto* ints = section("ints")) {
        for (auto& [key, v] : ints->items()) {
            std::int32_t i = 0;
            if (JsonFields::AsInt32(v, i))
                values[key] = i;
            else
                clean = false;
        }
    }
    if (auto* floats = section("floats")) {
        for (auto& [key, v] : floats->items()) {
            float f = 0.0f;
            if (FloatFromJson(v, f))
                values[key] = f;
            else
                clean = false;
        }
    }
    if (auto* strings = section("strings")) {
        for (auto& [key, v] : strings->items()) {
            std::string str;
            if (JsonFields::AsString(v, str))
                values[key] = std::move(str);
            else
                clean = false;
        }
    }
    if (!clean) problem = "has unreadable entries";
    return clean;
}

std::string Serialize() {
    nlohmann::json ints = nlohmann::json::object();
    nlohmann::json floats = nlohmann::json::object();
    nlohmann::json strings = nlohmann::json::object();
    for (auto& [key, value] : State().values) {
        if (auto* i = std::get_if<int>(&value)) ints[key] = *i;
        if (auto* f = std::get_if<float>(&value)) floats[key] = FloatToJson(*f);
        if (auto* s = std::get_if<std::string>(&value)) strings[key] = *s;
    }
    nlohmann::json root = {{"ints", ints}, {"floats", floats}, {"strings", strings}};
    // Replace keeps invalid UTF-8 in a string from making the whole save fail.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : defaultValue;
}
void PlayerPrefs::SetString(std::string_view key, std::string value) {
    Put(key, std::move(value));
}
bool PlayerPrefs::HasKey(std::string_view key) {
    auto& values = State().values;
    return values.find(key) != values.end();
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& s = State();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}
void PlayerPrefs::DeleteAll() {
    auto& s = State();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

void PlayerPrefs::Save() {
    auto& s = State();
    if (s.path.empty() || !s.dirty) return;
    if (FileIO::WriteAtomic(s.path, Serialize())) s.dirty = false;
}

void PlayerPrefs::Open(const std::filesystem::path& file) {
    auto& s = State();
    s.values.clear();
    s.dirty = false;
    s.path = file;
    auto text = FileIO::Read(file);
    if (!text) {
        if (FileIO::Exists(file)) {
            Log::Warning("PlayerPrefs: cannot read " + file.string() + "; using defaults");
        } else {
            Log::Warning("PlayerPrefs: no preferences at " + file.string() + "; using defaults");
            // The first save creates the file, so the next start finds one.
            s.dirty = true;
        }
        return;
    }
    std::string problem;
    if (Parse(*text, problem)) return;
    auto aside = FileIO::KeepAside(file);
    Log::Warning("PlayerPrefs: " + file.string() + " is damaged (" + problem + "); " +
                 (s.values.empty() ? "using defaults" : "kept what was readable") +
                 (aside ? "; the file was kept as " + aside->string() : ""));
    // What was readable is written back on the next save.
    s.dirty = !s.values.empty();
}

const std::filesystem::path& PlayerPrefs::Path() {
    return State().path;
}

void PlayerPrefs::Reset() {
    State() = PrefsState{};
}

}  // namespace engine
