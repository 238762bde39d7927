/*
 * Checks the components that put the service's answers on screen: TextLocalization, which looks
 * up, formats and cases a text, and LayoutMirror, which turns a layout round for right-to-left
 * languages. Both follow the service, so a language change updates what is shown without a call
 * from the test. A label may be made before Init and fills itself in once the service is ready.
 * Most checks read the text widget, and the faults are also checked by their log lines.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LayoutMirror.h"
#include "framework/localization/LocalizationFixture.h"
#include "framework/localization/TextLocalization.h"

namespace corvane {
namespace {

using L = DeviceLanguage;
using engine::LogLevel;

class TextLocalizationTest : public testing::LocalizationFixture {
protected:
    // A text widget, with a parent for the log lines; with `key` set at design time.
    TextLocalization* Label(const std::string& key = "", bool withWidget = true) {
        // The parent's name is part of the expected log lines, as in 'Label, parent = Card'.
        auto* parent = engine::RectTransform::Create("Card");
        auto* rt = engine::RectTransform::Create("Label", parent);
        if (withWidget) rt->gameObject()->AddComponent<engine::Text>();
        auto* localizer = rt->gameObject()->AddComponent<TextLocalization>();
        if (!key.empty()) localizer->SetLocalKey(key);
        return localizer;
    }
    // Needs a label made with its widget, since the result of Widget() is used without a check.
    static std::string Shown(TextLocalization* t) { return t->Widget()->GetText(); }
};

// One label serves all cases, so each SetText must fully replace what the one before it set.
TEST_F(TextLocalizationTest, SetTextLooksUpFormatsAndCases) {
    Start();
    struct Case {
        const char* key;
        std::optional<std::string> param;
        bool needLocalized;
        const char* prefix;
        const char* shown;
    };
    // An unknown key comes back from the service as itself and is then cased like any text, hence
    // "StrNope". With no key the parameter is shown alone. Casing comes after the format is
    // filled, so "x{0}" with "3" becomes "x3" and then "X3".
    const Case cases[] = {
        {"strPlay", std::nullopt, true, "", "Play"},  // first letter upper-cased
        {"strLevel", "7", true, "", "Level 7"},
        {"strLevel", "7", true, "▶ ", "▶ Level 7"},
        {"strNope", std::nullopt, true, "", "StrNope"},
        {"", "42", true, "", "42"},
        {"", std::nullopt, true, "", ""},
        {"plain words", std::nullopt, false, "", "Plain words"},
        // Not looked up: the key itself is the format.
        {"x{0}", "3", false, "", "X3"},
    };
    auto* text = Label();
    for (const auto& c : cases) {
        text->SetText(c.key, c.param, c.needLocalized, c.prefix);
        EXPECT_EQ(Shown(text), c.shown) << c.key;
    }
    // The label still shows the last case, so a new SetText is made for the switch to show its
    // effect.
    text->SetToUpperAll(true);
    text->SetText("strPlay");
    EXPECT_EQ(Shown(text), "PLAY");
}

// The label keeps its key and parameter for a refresh, so "3" appears again in the Arabic format.
// The prefix is not kept, and a caller that needs it has to set the text again.
TEST_F(TextLocalizationTest, ALanguageChangeRefreshesEveryTextAtOnce) {
    auto* service = Start();
    auto* play = Label("strPlay");
    auto* level = Label();
    level->SetText("strLevel", "3", true, "> ");
    auto* home = Label("strHome");
    EXPECT_EQ(Shown(play), "Play");
    EXPECT_EQ(Shown(level), "> Level 3");

    service->ChangeLanguage(L::Arabic);
    EXPECT_EQ(Shown(play), "العب");
    EXPECT_EQ(Shown(level), "المستوى 3");  // a refresh drops the prefix
    EXPECT_EQ(Shown(home), "الرئيسية");

    // Disabled texts catch up when they are shown again.
    home->gameObject()->SetActive(false);
    service->ChangeLanguage(L::French);
    EXPECT_EQ(Shown(play), "Jouer");
    home->gameObject()->SetActive(true);
    // French has no "strHome", so the label catches up to the default language's text.
    EXPECT_EQ(Shown(home), "Home");
}

// Three separate faults: a broken format, a label without a widget, and a key whose text is empty.
TEST_F(TextLocalizationTest, FaultsShowTheRawTextAndSayWhere) {
    auto* service = Start();
    service->ChangeLanguage(L::Japanese);  // its "strLevel" is "レベル{0"
    engine::LogCapture log;
    auto* level = Label();
    level->SetText("strLevel", "5");
    EXPECT_EQ(Shown(level), "レベル{0");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "TextLocalization: broken placeholder in 'strLevel' (jp): 'レベル{0'; "
                             "shown as written"));

    // There is no widget to read here, so the log line is the only thing to check.
    auto* bare = Label("", false);
    bare->SetText("strPlay");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "LocalizedTextView.SetText: not text component in 'Label, parent = "
                             "Card' for key 'strPlay'"));

    auto config = Config();
    // The key has to exist with an empty text. A key that is missing would come back as itself and
    // show "StrEmpty".
    config->Languages[0].Texts.push_back({"strEmpty", ""});
    engine::Object::Destroy(service->gameObject());
    Frame();
    // The change to Japanese above was stored, and a new service would start in it. Without the
    // entry the device language, English, decides.
    engine::PlayerPrefs::DeleteKey("CurrentLanguage");
    Start(config);
    auto* empty = Label();
    // Puts a known text in place first, so that the failed call after it can be seen to leave it
    // alone.
    empty->SetText("strPlay");
    empty->SetText("strEmpty");
    EXPECT_EQ(Shown(empty), "Play");  // stays as it was
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "LocalizedTextView.SetText: localized string is null or empty for key "
                             "'strEmpty' in 'Label, parent = Card"));
}

// The service exists and has its config, but Init has not run. A label made in that gap stays
// empty without logging an error, and Init itself makes it show its text.
TEST_F(TextLocalizationTest, TextsMadeWhileTheServiceStartsShowOnceItIsReady) {
    auto* service =
        engine::GameObject::Create("LocalizationService")->AddComponent<LocalizationService>();
    service->SetConfig(Config());
    engine::LogCapture log;
    auto* title = Label("strPlay");
    EXPECT_EQ(Shown(title), "");
    service->Init(&_appData, nullptr);
    EXPECT_EQ(Shown(title), "Play");
    EXPECT_EQ(log.Count(LogLevel::Error, "ServiceLocalization not init"), 0);
}

// The label has no LayoutMirror, so its alignment is swapped by TextLocalization. The number has
// no TextLocalization, so there LayoutMirror does it.
TEST_F(TextLocalizationTest, RightToLeftSwapsAlignmentAndMirrorsMarkedRows) {
    auto* service = Start();
    auto* text = Label("strPlay");
    text->Widget()->SetAlignment(engine::TextAlign::Left);
    text->Refresh();

    // A counter: icon at the left end of a pill in the top-right corner, value right-aligned.
    auto* pill = engine::RectTransform::Create("Pill");
    pill->SetAnchors({1, 1}, {1, 1});
    pill->SetPivot({1, 1});
    pill->SetAnchoredPosition({-28, -60});
    auto* icon = engine::RectTransform::Create("Icon", pill);
    icon->SetAnchors({0, 0.5f}, {0, 0.5f});
    icon->SetPivot({0, 0.5f});
    icon->SetAnchoredPosition({14, 0});
    auto* value = engine::RectTransform::Create("Value", pill);
    auto* number = value->gameObject()->AddComponent<engine::Text>();
    number->SetAlignment(engine::TextAlign::Right);
    auto* row = engine::RectTransform::Create("Row");
    auto* group = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetChildAlignment(engine::TextAlign::Left, engine::VerticalAlign::Middle);
    // Added once the left-to-right layout is complete, since those are the values to be mirrored
    // and later restored.
    for (auto* rt : {pill, icon, value, row}) rt->gameObject()->AddComponent<LayoutMirror>();

    service->ChangeLanguage(L::Arabic);
    EXPECT_EQ(text->Widget()->Alignment(), engine::TextAlign::Right);
    // Mirroring turns a horizontal anchor or pivot x into 1 - x and negates the x offset: 1
    // becomes 0 and -28 becomes 28. The y values stay, so the pill moves from the top-right corner
    // to the top-left.
    EXPECT_EQ(pill->AnchorMin(), engine::Vector2(0, 1));
    EXPECT_EQ(pill->Pivot(), engine::Vector2(0, 1));
    EXPECT_EQ(pill->AnchoredPosition(), engine::Vector2(28, -60));
    EXPECT_EQ(icon->AnchorMax(), engine::Vector2(1, 0.5f));
    EXPECT_EQ(icon->AnchoredPosition(), engine::Vector2(-14, 0));
    EXPECT_EQ(number->Alignment(), engine::TextAlign::Left);
    // A row needs both changes: the reversed order puts its first child on the right, and the
    // swapped alignment moves the group to that side.
    EXPECT_TRUE(group->ReverseArrangement());
    EXPECT_EQ(group->ChildAlignH(), engine::TextAlign::Right);

    // Going back must give the exact values from before, so repeated changes cannot make a layout
    // drift.
    service->ChangeLanguage(L::Japanese);
    EXPECT_EQ(text->Widget()->Alignment(), engine::TextAlign::Left);
    EXPECT_EQ(pill->AnchorMin(), engine::Vector2(1, 1));
    EXPECT_EQ(pill->AnchoredPosition(), engine::Vector2(-28, -60));
    EXPECT_EQ(icon->AnchoredPosition(), engine::Vector2(14, 0));
    EXPECT_EQ(number->Alignment(), engine::TextAlign::Right);
    EXPECT_FALSE(group->ReverseArrangement());
}

}  // namespace
}  // namespace corvane
