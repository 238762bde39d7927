// Every screen built so far, switched through all 37 languages: every localized text shows its
// key's text in the new language at once (never the key), rows mirror in Arabic only, and no
// table lacks a text the screens ask for.
#include <gtest/gtest.h>

#include "TestAssets.h"
#include "app/pictures/PictureSprites.h"
#include "app/scenes/SceneList.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/backends/sdl/text/SdlTextService.h"
#include "engine/input/InputRouter.h"
#include "engine/log/Log.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "engine/ui/UISystem.h"
#include "framework/gameview/GameLauncher.h"
#include "framework/gold/GoldShopMenu.h"
#include "framework/language/TextCase.h"
#include "framework/localization/LayoutMirror.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/TextFormat.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "framework/services/ServiceFixture.h"
#include "tilegame/menus/LoseMenu.h"
#include "tilegame/menus/MainMenu.h"
#include "tilegame/menus/SelectDifficultMenu.h"
#include "tilegame/menus/WinMenu.h"
#include "tilegame/views/TripleTileGameView.h"

namespace app {
namespace {

using corvane::LocalizationService;
using corvane::TextLocalization;

// Keeps what each text would draw: its laid-out block and the rectangle it must stay in.
class TextBoxes : public engine::IRenderer {
public:
    // The same 540 by 960 that SetUp gives engine::Screen; keep the two equal, so that layout and
    // drawing agree on the size.
    engine::Vector2 OutputSize() const override { return {540, 960}; }
    // Drops the previous frame's boxes, so the list describes one frame only.
    void BeginFrame(const engine::Color&) override { boxes.clear(); }
    void BeginFrameOverContents() override {}
    void EndFrame() override {}
    void FillRoundedRect(const engine::Rect&, const engine::Affine2&,
                         const engine::RoundedRectStyle&) override {}
    void DrawSprite(const engine::SpriteDraw&) override {}
    // Copies the numbers out of the block, so a box can be read after the draw call has returned.
    // The block pointer is used without a check, so a draw must carry a laid-out block.
    void DrawText(const engine::TextDraw& draw) override {
        boxes.push_back({draw.block->size, draw.rect, draw.block->lineCount});
    }
    // Clips are ignored here, so a text that a clip would cut is still recorded with its full
    // block size.
    void PushClip(const engine::Rect&, const engine::Affine2&) override {}
    void PopClip() override {}
    std::optional<engine::Rect> CurrentClip() const override { return std::nullopt; }
    void PushAlpha(float) override {}
    void PopAlpha() override {}
    float CurrentAlpha() const override { return 1.0f; }
    engine::Image ReadPixels() override { return {}; }
    struct Box {
        engine::Vector2 size;
        engine::Rect rect;
        int lines = 1;
    };
    std::vector<Box> boxes;
};

// Runs the real scenes and services without a window, but measures text with the SDL text service.
// Tests bring up a screen, let frames pass until it stands, then hand it to
// SwitchThroughEveryLanguage, which runs no frames of its own.
class LanguageSwitchTest : public corvane::testing::ServiceFixture {
protected:
    // The base set-up comes first because the UI runtime is installed on its loop. The resource
    // root, the sprite provider and the scene list must all be in place before a test loads its
    // first scene.
    void SetUp() override {
        ServiceFixture::SetUp();
        engine::Resources::SetRoot(tt::test::AssetsRoot());
        engine::Screen::Set(540, 960);
        engine::InputRouter::Main().Reset();
        engine::UIRuntime::Install(_loop);
        engine::Resources::RegisterProvider<engine::Sprite>(
            [](std::string_view path) -> std::shared_ptr<engine::Sprite> {
                if (path.rfind("emoji/", 0) != 0) return nullptr;
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->region = {0, 0, 8, 8};
                return sprite;
            });
        app::pictures::PictureSprites::Register(
            std::make_shared<app::pictures::PictureGenerator>(nullptr));
        RegisterScenes();
        engine::ITextService::SetCurrent(&_text);
    }
    void OpenMenu() {
        engine::SceneManager::LoadScene(SceneNames::Start);
        ASSERT_TRUE(RunUntil([] {
            auto* menu = corvane::MenusService::GetInstance<tripletile::MainMenu>();
            return menu && menu->IsShow() &&
                   !engine::SceneManager::GetSceneByName("Loader").IsLoaded();
        }));
    }
    // The text service is a member of this fixture, so the global pointer to it is cleared before
    // the member dies. The UI runtime leaves the loop before the base tears down.
    void TearDown() override {
        engine::ITextService::SetCurrent(nullptr);
        engine::UIRuntime::Uninstall();
        engine::InputRouter::Main().Reset();
        ServiceFixture::TearDown();
        engine::Resources::Reset();
    }
    engine::sdl::SdlTextService _text{"en"};

    // Tests the condition before each frame, so one that already holds costs no frame, and once
    // more after the last. With a limit of 5 that is at most 5 frames and 6 tests; the default is
    // 1800 frames.
    template <typename F>
    bool RunUntil(F done, int limit = 60 * 30) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // Walks all 37 languages and checks every text on screen after each change.
    void SwitchThroughEveryLanguage(const std::string& screen) {
        auto* service = LocalizationService::Instance();
        ASSERT_NE(service, nullptr);
        engine::LogCapture log;
        // Collected once for the whole walk. No frame runs until the last use of these pointers,
        // so a text has to change within ChangeLanguage itself to pass.
        auto texts = engine::GameObject::FindObjectsOfType<TextLocalization>();
        auto mirrors = engine::GameObject::FindObjectsOfType<corvane::LayoutMirror>();
        // Without a minimum, a screen where no text was found would pass with nothing compared.
        ASSERT_GE(texts.size(), 4u) << screen;
        for (const auto& pair : LocalizationService::pairs()) {
            service->ChangeLanguage(pair.Language);
            ASSERT_EQ(service->CurrentLanguage(), pair.Language) << pair.Id;
            for (auto* t : texts) {
                const std::string& key = t->ShownKey();
                std::string shown = t->Widget()->GetText();
                SCOPED_TRACE(screen + ", " + std::string(pair.Id) + ", '" + key + "'");
                if (key.empty() || !t->NeedLocalized()) continue;
                // Rebuilds the expected text in order: look up the key, fill in the parameter if
                // there is one, then apply the casing of this language. The same table feeds both
                // sides, so this proves that the widget follows the table, not that a translation
                // is right.
                std::string want = service->GetStrById(key);
                if (t->Param()) want = *corvane::TextFormat::Format(want, *t->Param());
                EXPECT_EQ(shown, corvane::TextCase::ToUpperFirst(want, pair.Language));
                // If the lookup gave back an empty string or the key itself, both sides above
                // would still be equal; these two checks catch that.
                EXPECT_FALSE(shown.empty());
                EXPECT_NE(shown, corvane::TextCase::ToUpperFirst(key, pair.Language));
            }
            bool rtl = pair.Id == "ar";
            for (auto* m : mirrors) EXPECT_EQ(m->IsMirrored(), rtl) << screen << ", " << pair.Id;
            // Laid out with the real fonts: every text stays inside its rectangle.
            TextBoxes boxes;
            boxes.BeginFrame(engine::Color::Black());
            engine::UISystem::Draw(boxes);
            EXPECT_GE(boxes.boxes.size(), 4u);
            for (const auto& b : boxes.boxes) {
                // Width is checked for single lines and wrapped texts alike, with one pixel for
                // rounding.
                EXPECT_LE(b.size.x, b.rect.width + 1.0f) << screen << ", " << pair.Id;
                // Lines of a wrapped text stay inside too (one line may use the font's leading).
                if (b.lines > 1) {
                    // A rectangle 100 high accepts a block up to 111 high: a tenth more, plus one
                    // pixel.
                    EXPECT_LE(b.size.y, b.rect.height * 1.1f + 1.0f) << screen << ", " << pair.Id;
                }
            }
        }
        // These match on message wording. If a logged message is reworded, change the fragment
        // here too, or the count stays 0 whatever happens.
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "Not find localized"), 0);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "broken placeholder"), 0);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "LocalizationData:"), 0);
    }
};

// The device language is set before the scene loads, and only three frames run, so the texts are
// read early in start-up. The whole list is compared, so the number of texts and their order count
// as well as the words.
TEST_F(LanguageSwitchTest, TheLoadingScreenSpeaksTheDeviceLanguageOnceTheServiceStarts) {
    engine::Application::SetSystemLanguage("Japanese");
    engine::LogCapture log;
    engine::SceneManager::LoadScene(SceneNames::Start);
    Frames(3);
    std::vector<std::string> shown;
    for (auto* t : engine::GameObject::FindObjectsOfType<TextLocalization>())
        shown.push_back(t->Widget()->GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"Triple Tile", "読み込み中…"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ServiceLocalization not init"), 0);
}

TEST_F(LanguageSwitchTest, TheMenuFollowsEveryLanguage) {
    OpenMenu();
    SwitchThroughEveryLanguage("menu");
}

// A walk ends on the last language of pairs() and leaves it set, so the next panel opens in that
// language. No panel is hidden here before the next is shown.
TEST_F(LanguageSwitchTest, TheMenuPanelsFollowEveryLanguage) {
    OpenMenu();
    corvane::MenusService::Show<tripletile::SelectDifficultMenu>();
    Frames(30);
    SwitchThroughEveryLanguage("modes");
    corvane::MenusService::Show<corvane::GoldShopMenu>();
    Frames(30);
    SwitchThroughEveryLanguage("coin shop");
    corvane::TextMessageMenu::ShowWithText(corvane::TextMessageMenu::AdsNotReady);
    Frames(5);
    SwitchThroughEveryLanguage("message");
}

TEST_F(LanguageSwitchTest, TheGameBarAndTheWinAndLosePanelsFollowEveryLanguage) {
    OpenMenu();
    corvane::GameLauncher::PlayLevel(1, corvane::OrderAssetType::Levels, nullptr);
    // Waits for the loader scene to go as well, so that its texts are not collected with those of
    // the game.
    ASSERT_TRUE(RunUntil([] {
        auto* view = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
        return view && view->IsInitComplete() &&
               !engine::SceneManager::GetSceneByName("Loader").IsLoaded();
    }));
    // Both end panels are shown directly through the menu service; the level is neither lost nor
    // won first.
    corvane::MenusService::Show<tripletile::LoseMenu>();
    Frames(30);
    SwitchThroughEveryLanguage("lose panel");
    corvane::MenusService::Show<tripletile::WinMenu>();
    Frames(30);
    SwitchThroughEveryLanguage("win panel");
}

}  // namespace
}  // namespace app
