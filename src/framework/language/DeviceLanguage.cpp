// Names of the device languages.
#include "framework/language/DeviceLanguage.h"

#include <array>

namespace corvane {
namespace {

// Maps languages to names and back through one table whose positions are the enum's values, so its
// order must match DeviceLanguage: "English" sits at index 10. "Unknown" must stay last, because
// ToString falls back on the final entry.
constexpr std::array<std::string_view, 44> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Hindi",
    "Unknown",
};

}  // namespace

// A negative value becomes a huge index in the cast and so also gives "Unknown".
std::string_view ToString(DeviceLanguage language) {
    auto i = static_cast<std::size_t>(language);
    return i < kNames.size() ? kNames[i] : kNames.back();
}

// Matching is exact, including case: "Thai" gives value 36, "thai" gives nullopt.
std::optional<DeviceLanguage> DeviceLanguageFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<DeviceLanguage>(i);
    }
    return std::nullopt;
}

}  // namespace corvane
