// PlayerPrefs: the key-value preference store (integers, floats, strings). Values live in
// memory; Save writes them atomically to one JSON file in the data folder (the frame loop also
// saves at quit and when the app goes to the background). Without a file (tests) it is purely
// in memory. Saves go through SaveGuard: the previous copy stays as "prefs.json.bak", a damaged
// or unreadable file is kept aside and the backup read; without either, defaults and a warning.
// Values the player would miss (a life, a switch, a purchase) are saved by their writers at once.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static constexpr const char* FileName = "prefs.json";

    // A value of another type under the key reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string defaultValue = "");
    static void SetString(std::string_view key, std::string value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file when something changed since the last save (no-op without a file).
    static void Save();

    // A rule for an int key: a stored value it refuses is damage, replaced by the backup's value
    // when the rule takes that, else removed (reads as the caller's default), with a warning.
    // Applied now and at every Open; returns true so it can initialise a static.
    using IntRule = std::function<bool(int)>;
    static bool RequireInt(std::string_view key, IntRule rule);

    // Forgets the current values and loads the file (which need not exist yet).
    static void Open(const std::filesystem::path& file);
    static const std::filesystem::path& Path();
    // Whether text is a whole preferences file, and the int stored under key in it (tools).
    static bool Readable(std::string_view text, std::string_view key = {}, int* value = nullptr);
    // Back to an empty in-memory store without a file (tests); the rules stay.
    static void Reset();
};

}  // namespace engine
