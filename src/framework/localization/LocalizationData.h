// One language: its names, its strings and whether it may be chosen. The strings of a shipped
// language live in their own asset ("localization/de"), read the first time the language is
// activated, so a start reads one table, not thirty-seven.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/language/DeviceLanguage.h"
#include "framework/localization/LocalizationTextData.h"

namespace corvane {

class LocalizationData {
public:
    std::string Name;
    DeviceLanguage Id = DeviceLanguage::English;
    std::string LocalizedTitle;
    std::vector<LocalizationTextData> Texts;
    bool IsAvailable = true;
    // Resource path of the strings; read by Init when Texts is empty. Empty: Texts is all.
    std::string TextsAsset;

    // Builds the key map from Texts (a later entry with the same key wins), reading the texts
    // asset first when needed. False, with a log line, when that asset is missing or damaged:
    // the language cannot be shown.
    bool Init();
    bool IsInit() const { return _isInit; }

    // The text of `id`; the key itself, with a log line, when this language has none.
    std::string GetLocalizedText(std::string_view id) const;
    bool HasText(std::string_view id) const;
    // Takes the texts this language lacks (or has empty) from `fallback`; returns how many.
    int FillMissing(const LocalizationData& fallback);

    // Parses a texts asset: {"Id": <number>, "Texts": [{"Key": "...", "Value": "..."}]}.
    // False and `error` set when it is not that, or names another language.
    static bool ParseTexts(std::string_view json, DeviceLanguage expected,
                           std::vector<LocalizationTextData>& texts, std::string& error);

private:
    std::map<std::string, std::string, std::less<>> _map;
    bool _isInit = false;
};

}  // namespace corvane
