// The language list the game ships: the default language and one LocalizationData per language.
// The build fills it from the source table (CsvFile names it; the running game never reads it)
// and writes it as "localization/languages" with one texts asset per language.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/language/DeviceLanguage.h"
#include "framework/localization/LocalizationData.h"

namespace corvane {

class LocalizationsConfig {
public:
    static constexpr const char* DefaultAsset = "localization/languages";

    std::string CsvFile;
    DeviceLanguage DefaultLanguageId = DeviceLanguage::English;
    std::vector<LocalizationData> Languages;

    // Design-time operations of the import.
    void Clear() { Languages.clear(); }
    void Add(LocalizationData data) { Languages.push_back(std::move(data)); }
    // Logs the list, one line per language.
    void Print() const;

    // {"DefaultLanguageId": 10, "Languages": [{"Name", "Id", "LocalizedTitle", "IsAvailable",
    // "TextsAsset"}]}; null and `error` set when the text is not that.
    static std::shared_ptr<LocalizationsConfig> FromJson(std::string_view json, std::string& error);
    // The shipped list; when it is missing or damaged, an error line and a list of English
    // alone (its texts asset may still be fine).
    static std::shared_ptr<LocalizationsConfig> FromAssets(std::string_view path = DefaultAsset);
    std::string ToJson() const;
};

}  // namespace corvane
