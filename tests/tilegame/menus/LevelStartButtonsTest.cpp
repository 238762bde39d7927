// The play button's interstitial counter and the difficulty menu's stacking.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/config/DifficultsConfig.h"
#include "tilegame/menus/ButtonPlay.h"
#include "tilegame/menus/DifficultBtn.h"
#include "tilegame/menus/SelectDifficultMenu.h"

namespace tripletile {
namespace {

using engine::LogLevel;

// Saves the interstitial request before each test and puts it back afterwards, because it is one
// function shared by all play buttons and a test replaces it.
class LevelStartButtonsTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _request = ButtonPlay::TryShowInterstitial();
    }
    void TearDown() override {
        // The accessor returns a reference, so this assignment replaces the shared function
        // itself. Without it the request would still refer to a counter local to the finished
        // test.
        ButtonPlay::TryShowInterstitial() = _request;
        EngineFixture::TearDown();
    }
    std::function<void()> _request;
};

// The counter is kept in the preferences and starts at 1 here. With a limit of 3 the first click
// makes 2, the second reaches 3, sets the counter back to 0 and asks for one interstitial, and the
// next click begins again at 1.
TEST_F(LevelStartButtonsTest, EveryThirdClickAsksForOneInterstitialAFrameLater) {
    int shown = 0;
    ButtonPlay::TryShowInterstitial() = [&] { ++shown; };
    auto* play = engine::GameObject::Create("Play")->AddComponent<ButtonPlay>();
    play->Configure(nullptr, 3);
    engine::PlayerPrefs::SetInt("ad_count", 1);  // the scene-load trigger counted one
    engine::LogCapture log;
    play->ad_show_count();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ad_count"), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ad_count value: 2"));
    play->ad_show_count();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ad_count"), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ad_count reset to 0"));
    // The request is put off to a later frame, so nothing has been shown right after the click.
    EXPECT_EQ(shown, 0);
    Frame();
    Frame();
    EXPECT_EQ(shown, 1);
    play->ad_show_count();
    Frames(3);
    EXPECT_EQ(shown, 1);

    // A limit of 0 turns counting off: the click only logs, and ad_count keeps the 1 left by the
    // click before.
    play->Configure(nullptr, 0);
    play->ad_show_count();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "click_count is 0, no ads will be shown."));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ad_count"), 1);
}

// The first call has no template and reports that. The second has one, so it gets as far as
// looking for MainMenu2, which this scene lacks.
TEST_F(LevelStartButtonsTest, HeartPopupNeedsItsTemplateAndTheMainMenu) {
    auto* play = engine::GameObject::Create("Play")->AddComponent<ButtonPlay>();
    engine::LogCapture log;
    play->ShowHeartPopup();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Heart Popup Prefab is not assigned!"));
    play->Configure([](engine::GameObject& o) { o.AddComponent<engine::RectTransform>(); }, 3);
    play->ShowHeartPopup();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MainMenu2 object not found in the scene!"));
}

TEST_F(LevelStartButtonsTest, DifficultiesStackLastFirstWithRepeatingColours) {
    auto* menuObject = engine::GameObject::Create("SelectDifficultMenu");
    menuObject->AddComponent<engine::RectTransform>();
    auto* popup =
        engine::RectTransform::Create("Popup", menuObject->GetComponent<engine::RectTransform>());
    auto* parent = engine::RectTransform::Create("Buttons", popup);
    parent->SetSizeDelta({500, 10});
    auto* menu = menuObject->AddComponent<SelectDifficultMenu>();
    const std::vector<engine::Color> colors = {engine::Color{1, 0, 0, 1},
                                               engine::Color{0, 1, 0, 1}};
    menu->Configure(
        popup, colors,
        [](engine::GameObject& o) {
            o.AddComponent<engine::RectTransform>()->SetSizeDelta({400, 100});
            auto* image = o.AddComponent<engine::UIImage>();
            o.AddComponent<DifficultBtn>()->Configure(image, nullptr);
        },
        parent);

    auto config = std::make_shared<corvane::DifficultsConfig>();
    for (int n = 1; n <= 5; ++n) config->Difficults.push_back({n, "d" + std::to_string(n)});
    int chosen = 0;
    auto data = std::make_shared<engine::DataTable>();
    data->Set("difficults", config);
    data->Set("position", engine::Vector2{300, 400});
    data->Set("callback", SelectDifficultMenu::Callback([&](int n) { chosen = n; }));
    menu->SetData(data);

    const auto& buttons = menu->Buttons();
    ASSERT_EQ(buttons.size(), 5u);
    // The positions start at 130 and rise by 120, so buttons 100 high keep a gap of 20; the fifth
    // sits at 130 + 4 * 120 = 610.
    const float ys[] = {130, 250, 370, 490, 610};
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const int index = 4 - static_cast<int>(k);  // the last difficulty first
        EXPECT_EQ(buttons[k]->Config().Number, index + 1);
        EXPECT_FLOAT_EQ(buttons[k]->GetComponent<engine::RectTransform>()->AnchoredPosition().y,
                        ys[k]);
        // Two colours serve five buttons through the remainder of the index: index 4 takes colour
        // 0, index 3 takes colour 1.
        EXPECT_EQ(buttons[k]->GetComponent<engine::UIImage>()->GetColor(),
                  colors[static_cast<std::size_t>(index) % 2]);
    }
    // The container's height changes from the 10 set above to 680 to hold the stack, while its
    // width stays as it was.
    EXPECT_FLOAT_EQ(parent->Size().y, 680);
    EXPECT_FLOAT_EQ(parent->Size().x, 500);
    EXPECT_EQ(popup->WorldPosition(), (engine::Vector2{300, 400}));
    // The second button holds index 3, so the callback must receive 4, the difficulty's number and
    // not the button's position in the list.
    buttons[1]->OnClick();
    EXPECT_EQ(chosen, 4);

    engine::LogCapture log;
    // An empty table has no difficulties entry, and the menu must report this rather than read a
    // missing config.
    menu->SetData(std::make_shared<engine::DataTable>());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SelectDifficultMenu: DifficultsConfig is null"));
}

}  // namespace
}  // namespace tripletile
