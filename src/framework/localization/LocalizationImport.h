// Turns the source tables into the language list and per-language texts (the design-time
// import behind the build step). The list: "languages.csv" with the columns Id (short id),
// Name, LocalizedTitle, IsAvailable, IsDefault. The texts: any number of tables (one per screen
// area) with a "key" column and one column per short id; keys are unique across all tables,
// rows whose key starts with '#' are notes, and "\n" in a cell is a line break.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/localization/LocalizationsConfig.h"

namespace corvane {

class LocalizationImport {
public:
    struct Table {
        std::string name;  // file name, for messages
        std::string text;
    };
    struct Result {
        std::shared_ptr<LocalizationsConfig> config;  // null when there are errors
        std::vector<std::string> errors;              // the tables cannot be used
        std::vector<std::string> warnings;            // missing texts, mismatched placeholders
    };

    static constexpr const char* LanguagesTable = "languages.csv";

    // Tables are read in the order given (sort them by name for a stable result).
    static Result Import(const Table& languages, const std::vector<Table>& texts);
    // Every key in every language, with the same placeholders as the default language.
    static std::vector<std::string> Check(const LocalizationsConfig& config);
    // The texts asset of one language, as LocalizationData::ParseTexts reads it.
    static std::string TextsJson(const LocalizationData& data);
    static std::string TextsAssetPath(DeviceLanguage language);
};

}  // namespace corvane
