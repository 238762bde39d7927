// Reading the shipped language list and a language's texts asset: what reads, and a table of
// bad fields, each refused with its name.
#include <gtest/gtest.h>

#include "framework/localization/LocalizationData.h"
#include "framework/localization/LocalizationsConfig.h"

namespace corvane {
namespace {

// A good list is read first, then bad ones, each of which must give null and exactly one expected
// message.
TEST(LocalizationsConfigTest, ReadsTheListOrNamesTheBadField) {
    std::string error;
    // The default is 15, German, which the list marks as not available. The reader accepts that,
    // so whoever uses the config has to cope with a default that cannot be shown.
    auto config = LocalizationsConfig::FromJson(R"({"DefaultLanguageId": 15, "Languages": [
        {"Id": 10, "Name": "English", "LocalizedTitle": "English", "TextsAsset": "localization/en"},
        {"Id": 15, "IsAvailable": false}]})",
                                                error);
    ASSERT_NE(config, nullptr) << error;
    EXPECT_EQ(config->DefaultLanguageId, DeviceLanguage::German);
    ASSERT_EQ(config->Languages.size(), 2u);
    EXPECT_EQ(config->Languages[0].TextsAsset, "localization/en");
    // Without the field a language counts as available, so only those to be held back need it.
    EXPECT_TRUE(config->Languages[0].IsAvailable);
    EXPECT_EQ(config->Languages[1].Name, "German");  // a missing name is the language's own
    EXPECT_FALSE(config->Languages[1].IsAvailable);

    // The index in a message counts from 0, so "language 1" is the second entry. A field set to
    // null is reported as the wrong type and not as missing.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {"", "empty"},
        {R"({"Languages": [{"Id")", "not valid JSON"},
        {"[]", "not a JSON object"},
        {R"({"DefaultLanguageId": 44, "Languages": []})",
         "\"DefaultLanguageId\" is not a language number"},
        {R"({"DefaultLanguageId": "en", "Languages": []})",
         "\"DefaultLanguageId\" is not a 32-bit integer"},
        {R"({})", "\"Languages\" is missing"},
        {R"({"Languages": {}})", "\"Languages\" is not a list"},
        {R"({"Languages": [{"Id": 10}, 7]})", "language 1: not an object"},
        {R"({"Languages": [{"Name": "English"}]})", "language 0: \"Id\" is missing"},
        {R"({"Languages": [{"Id": -1}]})", "language 0: \"Id\" is not a language number"},
        {R"({"Languages": [{"Id": 10, "Name": 3}]})", "language 0: \"Name\" is not a string"},
        {R"({"Languages": [{"Id": 10, "IsAvailable": "yes"}]})",
         "language 0: \"IsAvailable\" is not a boolean"},
        {R"({"Languages": [{"Id": 10, "TextsAsset": null}]})",
         "language 0: \"TextsAsset\" is not a string"},
    };
    for (const auto& c : cases) {
        // Cleared so that a case which sets no message cannot pass on the one left by the case
        // before.
        error.clear();
        EXPECT_EQ(LocalizationsConfig::FromJson(c.json, error), nullptr) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

// `texts` starts with an entry of its own, which shows whether a refused asset touches the
// caller's list. In several cases the fault comes after good content: the first has a valid text 0
// before the bad text 1, so texts must not reach the list until the whole asset has been read.
TEST(LocalizationsConfigTest, ATextsAssetReadsOrNamesTheBadField) {
    std::vector<LocalizationTextData> texts{{"kept", "as it was"}};
    std::string error;
    // All cases are read as English, number 10, which is why an asset with Id 15 is refused even
    // though its form is correct.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"Id": 10, "Texts": [{"Key": "a", "Value": "b"}, 3]})", "text 1: not an object"},
        {R"({"Id": 10, "Texts": [{"Key": "a"}]})", "text 0: \"Value\" is missing"},
        {R"({"Id": 10, "Texts": [{"Key": 1, "Value": "b"}]})", "text 0: \"Key\" is not a string"},
        {R"({"Id": 15, "Texts": []})", "\"Id\" is not 10"},
        {R"({"Texts": []})", "\"Id\" is missing"},
        {R"({"Id": 10})", "\"Texts\" is missing"},
        {R"({"Id": 10, "Texts": [)", "not valid JSON"},
    };
    for (const auto& c : cases) {
        error.clear();
        EXPECT_FALSE(LocalizationData::ParseTexts(c.json, DeviceLanguage::English, texts, error))
            << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
    // A refused asset leaves what was read before.
    EXPECT_EQ(texts, (std::vector<LocalizationTextData>{{"kept", "as it was"}}));
    // A good asset replaces the list instead of adding to it: "kept" is gone afterwards.
    ASSERT_TRUE(LocalizationData::ParseTexts(
        R"({"Id": 10, "Texts": [{"Key": "strPlay", "Value": "Play {0}"}]})",
        DeviceLanguage::English, texts, error))
        << error;
    EXPECT_EQ(texts, (std::vector<LocalizationTextData>{{"strPlay", "Play {0}"}}));
}

}  // namespace
}  // namespace corvane
