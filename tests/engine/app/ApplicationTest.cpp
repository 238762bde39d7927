/*
 * Checks how locale names map to language names, and that overridden application settings return
 * to their defaults. The settings are static and shared by the whole process, so Reset has to
 * follow any override.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"

namespace engine {
namespace {

TEST(ApplicationTest, DeviceLanguageFromLocale) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The rows cover both separators, either letter case and encoding suffixes. Chinese depends on
    // the region: CN is simplified, TW traditional, and none gives the plain name. "C", "POSIX"
    // and an empty locale name no language and give an empty result, whereas an unlisted code
    // gives "Unknown".
    const Case cases[] = {
        {"en_US.UTF-8", "English"},
        {"fr_FR", "French"},
        {"de_DE.UTF-8@euro", "German"},
        {"pt-BR", "Portuguese"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"nb_NO", "Norwegian"},
        {"sr_RS", "SerboCroatian"},
        {"he_IL", "Hebrew"},
        {"JA_JP", "Japanese"},
        {"C", ""},
        {"POSIX", ""},
        {"", ""},
        {"C.UTF-8", ""},
        {"tlh_QO", "Unknown"},
    };
    for (auto& c : cases)
        EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(ApplicationTest, OverridesWinAndResetRestoresDefaults) {
    Application::SetSystemLanguage("Korean");
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::SystemLanguage(), "Korean");
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    // Taken before Reset so that the comparison below shows the identifier survives it.
    std::string id = Application::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    Application::Reset();
    EXPECT_EQ(Application::InternetReachability(),
              NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::Identifier(), "com.corvane.tripletile");
    EXPECT_EQ(Application::DeviceUniqueIdentifier(), id);  // stable
}

}  // namespace
}  // namespace engine
