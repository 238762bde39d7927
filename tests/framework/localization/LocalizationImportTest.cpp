// The source tables to language assets: the CSV reading, the checks that stop a bad table, and
// the warnings for missing or mismatched translations.
#include <gtest/gtest.h>

#include "framework/localization/LocalizationCsv.h"
#include "framework/localization/LocalizationImport.h"

namespace corvane {
namespace {

// Matches a part of a line, so an expected message may leave out the file and line number in front
// of it.
bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// One input holds what spreadsheet exports bring along: a byte order mark, CRLF and LF line ends,
// doubled quotes, an empty line, a line break inside quotes and a last line without an end.
TEST(LocalizationCsvTest, ReadsQuotedCellsLineBreaksAndSpreadsheetExports) {
    std::vector<LocalizationCsv::Line> rows;
    std::string error;
    // The 'k' of "key" is no hex digit, so the escape before it ends at BF and the mark stays
    // three bytes.
    ASSERT_TRUE(
        LocalizationCsv::Parse("\xEF\xBB\xBFkey,en\r\na,\"x, \"\"y\"\"\"\r\n\r\n"
                               "b,\"two\nlines\"\nc,",
                               rows, error))
        << error;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].cells, (LocalizationCsv::Row{"key", "en"}));
    EXPECT_EQ(rows[1].cells, (LocalizationCsv::Row{"a", "x, \"y\""}));
    EXPECT_EQ(rows[2].cells, (LocalizationCsv::Row{"b", "two\nlines"}));
    // Numbers count lines of the source, not rows: the header is 1, "a" is 2, the empty line is 3,
    // and "b" starts on 4 and runs on to 5. That puts "c" on 6.
    EXPECT_EQ(rows[2].number, 4);
    // The comma at the end of the input still opens a second cell, which is empty.
    EXPECT_EQ(rows[3].cells, (LocalizationCsv::Row{"c", ""}));
    EXPECT_EQ(rows[3].number, 6);

    EXPECT_FALSE(LocalizationCsv::Parse("key,en\na,\"open", rows, error));
    EXPECT_EQ(error, "line 2: a quoted cell never ends");
    EXPECT_FALSE(LocalizationCsv::Parse("a,\"x\"y", rows, error));
    EXPECT_EQ(error, "line 1: text after a closing quote");
}

class LocalizationImportTest : public ::testing::Test {
protected:
    // The base list is valid, with English as the one default and Arabic not available. Extra
    // `rows` go after it, so a case can add a single faulty language to a list that is otherwise
    // good.
    LocalizationImport::Table Languages(const std::string& rows = "") {
        return {"languages.csv",
                "Id,Name,LocalizedTitle,IsAvailable,IsDefault\n"
                "en,English,English,true,true\n"
                "de,German,Deutsch,true,false\n"
                "ar,Arabic,العربية,false,false\n" +
                    rows};
    }
};

// Covers a full import and then reads both written forms back, so that the writer and the reader
// cannot drift apart.
TEST_F(LocalizationImportTest, BuildsTheLanguagesAndTheirTextsInTableOrder) {
    // The two tables order their columns differently, so texts must be matched by the header id
    // and not by position. The "#" row is skipped, the spaces around "Einsammeln" are trimmed, and
    // the two characters "\n" typed in a cell become a real line break.
    auto result = LocalizationImport::Import(Languages(),
                                             {{"menu.csv",
                                               "key,en,de,ar\n# a note\nstrPlay,Play,Spielen,العب\n"
                                               "strLevel,Level {0},Level {0},المستوى {0}\n"},
                                              {"panels.csv",
                                               "key,ar,en,de\nstrClaim,استلام,Claim,  Einsammeln \n"
                                               "strTwo,٢,One\\nTwo,Eins\\nZwei\n"}});
    // The message is built only on failure, and a failed import might carry no error line, hence
    // the check before errors[0]. The warnings check below needs none, because it fails only when
    // there is a warning to show.
    ASSERT_NE(result.config, nullptr) << (result.errors.empty() ? "" : result.errors[0]);
    EXPECT_TRUE(result.warnings.empty()) << result.warnings[0];
    const auto& config = *result.config;
    EXPECT_EQ(config.DefaultLanguageId, DeviceLanguage::English);
    ASSERT_EQ(config.Languages.size(), 3u);
    const auto& de = config.Languages[1];
    EXPECT_EQ(de.Id, DeviceLanguage::German);
    EXPECT_EQ(de.LocalizedTitle, "Deutsch");
    EXPECT_EQ(de.TextsAsset, "localization/de");
    EXPECT_FALSE(config.Languages[2].IsAvailable);
    // Texts follow the order of the tables and then of their rows: two from menu.csv, then two
    // from panels.csv.
    EXPECT_EQ(de.Texts, (std::vector<LocalizationTextData>{{"strPlay", "Spielen"},
                                                           {"strLevel", "Level {0}"},
                                                           {"strClaim", "Einsammeln"},
                                                           {"strTwo", "Eins\nZwei"}}));

    // The asset reads back as it was written.
    std::vector<LocalizationTextData> texts;
    std::string error;
    // ParseTexts is told which language to expect and refuses an asset with another Id, so this
    // also checks that the right number was written.
    ASSERT_TRUE(LocalizationData::ParseTexts(LocalizationImport::TextsJson(de),
                                             DeviceLanguage::German, texts, error));
    EXPECT_EQ(texts, de.Texts);
    auto back = LocalizationsConfig::FromJson(config.ToJson(), error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->Languages[2].LocalizedTitle, "العربية");
    EXPECT_FALSE(back->Languages[2].IsAvailable);
}

// Each fault must leave the config null as well as name itself, so a caller cannot go on with a
// half-built result.
TEST_F(LocalizationImportTest, FaultsThatWouldShipAWrongTableStopTheImport) {
    struct Case {
        LocalizationImport::Table languages;
        std::vector<LocalizationImport::Table> texts;
        const char* error;
    };
    // 'ja' is refused because the game's own id for Japanese is "jp". The French row fails because
    // English is already the default in the base list, which makes two. Keys must be unique across
    // all tables, not just within one.
    const Case cases[] = {
        {Languages(),
         {{"a.csv", "key,en\nstrPlay,Play\n"}, {"b.csv", "key,en\nstrPlay,Go\n"}},
         "b.csv: line 2: key 'strPlay' is already in a.csv"},
        {Languages(),
         {{"a.csv", "key,en,ja\nstrPlay,Play,プレイ\n"}},
         "a.csv: column 'ja' is not one of the game's language ids"},
        {Languages(), {{"a.csv", "id,en\nstrPlay,Play\n"}}, "the first column must be \"key\""},
        {Languages(), {{"a.csv", "key,en\n,Play\n"}}, "a.csv: line 2: the key is empty"},
        {Languages("de,German,Deutsch,true,false\n"), {}, "language 'de' is listed twice"},
        {Languages("xx,X,X,true,false\n"), {}, "'xx' is not one of the game's language ids"},
        {Languages("fr,French,Français,true,true\n"), {}, "exactly one language must be IsDefault"},
        {{"languages.csv", "Id,Name\nen,English\n"}, {}, "the header must be"},
    };
    for (const auto& c : cases) {
        auto result = LocalizationImport::Import(c.languages, c.texts);
        EXPECT_EQ(result.config, nullptr) << c.error;
        EXPECT_TRUE(HasLine(result.errors, c.error)) << c.error;
    }
}

// Unlike the faults above, these gaps still give a config. Arabic has no column here, so it gets
// one warning for the column and another for the missing text, although it is not available.
TEST_F(LocalizationImportTest, MissingAndMismatchedTranslationsAreWarnedAbout) {
    auto result = LocalizationImport::Import(
        Languages(), {{"menu.csv",
                       "key,en,de\nstrPlay,Play,\nstrLevel,Level {0},Level\n"
                       "strBad,Claim x{0},Hol {0\n"}});
    ASSERT_NE(result.config, nullptr);
    const auto& w = result.warnings;
    EXPECT_TRUE(HasLine(w, "menu.csv: no column for 'ar'"));
    EXPECT_TRUE(HasLine(w, "de: 'strPlay' has no text"));
    EXPECT_TRUE(HasLine(w, "de: 'strLevel' has other placeholders than the default language"));
    EXPECT_TRUE(HasLine(w, "de: 'strBad' has a broken placeholder"));
    EXPECT_TRUE(HasLine(w, "ar: 'strPlay' has no text"));
    // The default language is what the others are compared with, and its own texts are complete
    // and well formed here, so no line may name it.
    EXPECT_FALSE(HasLine(w, "en:"));
}

}  // namespace
}  // namespace corvane
