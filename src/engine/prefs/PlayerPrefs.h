// PlayerPrefs: the key-value preference store (integers, floats, strings). Values live in
// memory; Save writes them atomically to one JSON file in the data folder (the frame loop also
// saves at quit and when the app goes to the background). Without a file (tests) it is purely
// in memory. A missing, empty or damaged file gives defaults and a warning; a damaged one is
// kept aside so the next save cannot destroy it.
#pragma once

#include <filesystem>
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

    // Forgets the current values and loads the file (which need not exist yet).
    static void Open(const std::filesystem::path& file);
    static const std::filesystem::path& Path();
    // Back to an empty in-memory store without a file (tests).
    static void Reset();
};

}  // namespace engine
