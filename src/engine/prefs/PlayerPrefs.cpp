/*
 * Keeps typed preferences in one in-memory map and moves them to and from JSON with a section for
 * each type. Setters and deletions mark the state dirty only on a real change, and Save writes
 * only when it is dirty and a path is set. Open replaces the values with the first copy that
 * parses whole, or with the readable part of a damaged one, and then applies the int rules. Rules
 * may be registered before or after Open, because they are kept in the state and run at both
 * moments.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/io/FileIO.h"
#include "engine/io/SaveGuard.h"
#include "engine/json/JsonFields.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

// The maps use std::less<> so that a string_view can be looked up without building a string first.
struct PrefsState {
    std::map<std::string, Value, std::less<>> values;
    // The backup's values, for values that read as impossible.
    std::map<std::string, Value, std::less<>> backup;
    // Survive both Open and Reset, unlike the values.
    std::map<std::string, PlayerPrefs::IntRule, std::less<>> rules;
    std::filesystem::path path;
    // True when the values differ from what the file is known to hold; cleared only by a
    // successful write or a fresh Open.
    bool dirty = false;
};

// A local static is built on first use, so a RequireInt that runs while other statics are being
// initialised already finds it ready.
PrefsState& State() {
    static PrefsState state;
    return state;
}

// Null means either no such key or a value of another type; the getters treat both as the default.
// The pointer leads into the map, so it must not be kept across a change to that entry.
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
        // A finite number too large for a float, such as 1e39, is refused, because converting it
        // would be undefined.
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

using Values = std::map<std::string, Value, std::less<>>;

// Reads what it can into values; false when anything in the text was unusable.
bool Parse(std::string_view text, Values& values, std::string& problem) {
    // Text that is not a JSON object at all yields no values. Past this point a bad entry only
    // clears the clean flag and reading goes on, so Open can still keep the good entries of a
    // damaged file.
    auto parsed = JsonFields::ParseObject(text, problem);
    if (!parsed) return false;
    const nlohmann::json& root = *parsed;
    bool clean = true;
    // A missing section is normal and leaves the text clean; a section that is not an object
    // counts as damage.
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
    // Sections are read in turn into one map, so a key present in several ends up with the value
    // from the last one.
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

// An int the rule refuses is damage: the backup's value when the rule takes it, else none.
void ApplyRule(const std::string& key, const PlayerPrefs::IntRule& rule) {
    auto& s = State();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    const int* value = std::get_if<int>(&it->second);
    // Values of another type are left alone; GetInt already reads them as the default.
    if (!value || rule(*value)) return;
    // The text is made now because value points into the entry that is overwritten or erased
    // below.
    std::string bad = std::to_string(*value);
    auto saved = s.backup.find(key);
    const int* fallback = saved == s.backup.end() ? nullptr : std::get_if<int>(&saved->second);
    // The backup's value must pass the same rule. With a rule that wants zero or more, a stored -5
    // and a backup of 3 give 3; a backup of -1, or none, removes the key.
    if (fallback && rule(*fallback)) {
        Log::Warning("PlayerPrefs: \"" + key + "\" holds the impossible value " + bad +
                     "; using the backup's " + std::to_string(*fallback));
        it->second = *fallback;
    } else {
        Log::Warning("PlayerPrefs: \"" + key + "\" holds the impossible value " + bad +
                     "; using the default");
        s.values.erase(it);
    }
    // Makes the next Save write the repaired state to the file.
    s.dirty = true;
}

// A variant holds one type at a time, so each key lands in exactly one section, the layout Parse
// reads back.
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
// Clears the current values only; the rules and the backup values from the last Open stay.
void PlayerPrefs::DeleteAll() {
    auto& s = State();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

void PlayerPrefs::Save() {
    auto& s = State();
    if (s.path.empty() || !s.dirty) return;
    auto readable = [](std::string_view text) { return Readable(text); };
    // SaveGuard gets a check for what counts as a whole file. If the write fails, dirty stays set
    // and the next Save tries again.
    if (SaveGuard::Write(s.path, Serialize(), readable)) s.dirty = false;
}

void PlayerPrefs::Open(const std::filesystem::path& file) {
    auto& s = State();
    s.values.clear();
    s.backup.clear();
    s.dirty = false;
    s.path = file;
    // The first damaged copy's readable entries, for when no copy is whole.
    std::optional<Values> partial;
    std::string problem;
    // Asked before SaveGuard::Read, which may move an unreadable file aside; the warning below
    // needs to know whether one was there.
    const bool existed = FileIO::Occupied(file);
    // Called with the text of a copy: a whole one becomes the current values, a damaged one is
    // refused, and only the first refused copy is remembered with its problem.
    auto source = SaveGuard::Read(file, [&](std::string_view text) {
        Values values;
        std::string why;
        if (Parse(text, values, why)) {
            s.values = std::move(values);
            return true;
        }
        if (!partial) {
            partial = std::move(values);
            problem = why;
        }
        return false;
    });
    // Only needed when the main file was accepted, as otherwise the values already come from the
    // backup or there is no whole copy. A partly damaged backup still helps, so Parse's result is
    // ignored.
    if (source == SaveGuard::Source::Main) {
        // Kept for values that read as impossible; the file itself is not touched.
        if (auto saved = FileIO::Read(SaveGuard::BackupPath(file))) {
            std::string ignored;
            Parse(*saved, s.backup, ignored);
        }
    }
    if (source == SaveGuard::Source::None) {
        if (partial) {
            s.values = std::move(*partial);
            Log::Warning("PlayerPrefs: " + file.string() + " is damaged (" + problem + "); " +
                         (s.values.empty() ? "using defaults" : "kept what was readable"));
            // What was readable is written back on the next save.
            s.dirty = !s.values.empty();
        } else {
            Log::Warning(
                (existed ? "PlayerPrefs: cannot read " : "PlayerPrefs: no preferences at ") +
                file.string() + "; using defaults");
            // The first save creates the file, so the next start finds one (an unreadable file
            // in the way has been kept aside, or the save is refused).
            s.dirty = true;
        }
    } else if (partial) {
        Log::Warning("PlayerPrefs: " + file.string() + " is damaged (" + problem +
                     "); using its backup");
    }
    // Runs last because a rule needs both the loaded values and the backup's in place.
    for (auto& [key, rule] : s.rules) ApplyRule(key, rule);
}

bool PlayerPrefs::RequireInt(std::string_view key, IntRule rule) {
    auto& s = State();
    // A second rule for the same key replaces the first. Before Open there is usually no value to
    // test, so the rule simply waits here.
    auto& slot = s.rules[std::string(key)];
    slot = std::move(rule);
    ApplyRule(std::string(key), slot);
    return true;
}

bool PlayerPrefs::Readable(std::string_view text, std::string_view key, int* value) {
    Values values;
    std::string problem;
    if (!Parse(text, values, problem)) return false;
    // The output is touched only when the text is whole; a key that is missing or not an int gives
    // -1.
    if (value) {
        auto it = values.find(key);
        const int* stored = it == values.end() ? nullptr : std::get_if<int>(&it->second);
        *value = stored ? *stored : -1;
    }
    return true;
}

const std::filesystem::path& PlayerPrefs::Path() {
    return State().path;
}

void PlayerPrefs::Reset() {
    auto& s = State();
    // Moved out first, since assigning a fresh state would drop them.
    auto rules = std::move(s.rules);
    s = PrefsState{};
    // Rules belong to the code that reads the keys, which outlives a reset.
    s.rules = std::move(rules);
}

}  // namespace engine
