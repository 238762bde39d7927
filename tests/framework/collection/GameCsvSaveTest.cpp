/*
 * Checks how GameCsvSave turns game events into marks in the picture record, and how clear_manager
 * gates the developer shortcuts. The level number comes from the "level" resource, GameCsvSave
 * maps it to a picture, and its loader writes the flag; Cleared() reads the file back through that
 * same loader. The record starts as a copy of the shipped assets, so the tests derive the number
 * of pictures instead of fixing it.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestAssets.h"
#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/collection/GameCsvSave.h"
#include "framework/collection/clear_manager.h"
#include "framework/services/ServiceFixture.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {
namespace {

// The base fixture has to be set up first, since it provides the data folder and the services that
// GameCsvSave works with. The sprite provider is registered before the component is created.
class GameCsvSaveTest : public testing::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        engine::Resources::SetRoot(tt::test::AssetsRoot());
        // Pictures without the generator: a named blank sprite for each.
        engine::Resources::RegisterProvider<engine::Sprite>(
            [](std::string_view path) -> std::shared_ptr<engine::Sprite> {
                // With a start position of 0, rfind tests for a prefix. Other sprite paths get
                // null, so a wrong path shows up as a failed load and not as a blank picture.
                if (path.rfind("image_list/", 0) != 0) return nullptr;
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->region = {0, 0, 8, 8};
                sprite->name = std::string(path);
                return sprite;
            });
        _resources = Started<ResourcesService>("ResourcesService");
        _save = engine::GameObject::Create("GameCsvSave")->AddComponent<GameCsvSave>();
    }
    void TearDown() override {
        // The switch is static and would stay on for later tests if a test left it set.
        clear_manager::SetDeveloperToolsEnabled(false);
        ServiceFixture::TearDown();
        engine::Resources::Reset();
    }
    std::string Record() const {
        return engine::FileIO::Read(_dataDir / "Unlock_Image.csv").value_or("<missing>");
    }
    // Picture numbers with a flag of exactly 1, in the order of the file.
    std::vector<int> Cleared() {
        std::vector<int> out;
        for (const LevelInfo& row : _save->Loader()->LoadCSV())
            if (row.Clear == 1) out.push_back(row.Image);
        return out;
    }

    ResourcesService* _resources = nullptr;
    GameCsvSave* _save = nullptr;
};

// The shipped resource lists one locked picture for every level of the shipped order.
TEST_F(GameCsvSaveTest, ShippedRecordListsEveryLevelOnce) {
    auto order = engine::Resources::LoadText("levels/order.txt");
    ASSERT_TRUE(order);
    int levels = 1;
    // Counts the entries of a comma-separated list: two commas mean three levels, which is why the
    // count starts at 1.
    for (char c : *order) levels += c == ',';
    auto rows = CSVLoader::Parse(*engine::Resources::LoadText("Unlock_Image")).rows;
    // Stops the test on a mismatch, because the loop below indexes rows up to levels.
    ASSERT_EQ(static_cast<int>(rows.size()), levels);
    for (int i = 0; i < levels; ++i) EXPECT_EQ(rows[i], (LevelInfo{i + 1, 0}));
    EXPECT_EQ(_save->ShippedPictures(), levels);
}

TEST_F(GameCsvSaveTest, LevelsPastTheShippedPicturesRepeatThePictureOfTheLevelTheyReplay) {
    int n = _save->ShippedPictures();
    ASSERT_GT(n, 1);
    struct Case {
        int level, picture;
    };
    // The pictures repeat in rounds of n, which amounts to (level - 1) % n + 1. With n = 10, level
    // 11 shows picture 1, level 15 picture 5, level 20 picture 10 and level 21 picture 1 again.
    for (const Case& c :
         std::vector<Case>{{1, 1}, {n, n}, {n + 1, 1}, {n + 5, 5}, {2 * n, n}, {2 * n + 1, 1}}) {
        EXPECT_EQ(_save->PictureForLevel(c.level), c.picture) << c.level;
    }
    // The mark goes to the picture, not to the level number: n + 3 has no row of its own and
    // clears row 3.
    _save->MarkLevelWon(n + 3);
    EXPECT_EQ(Cleared(), std::vector<int>{3});
}

TEST_F(GameCsvSaveTest, MarkingOnAWinAndAfterIt) {
    _resources->SetResource("level", 4);
    engine::LogCapture log;
    // A lost game is logged like a won one but marks nothing, so the count of "SaveIfWin called"
    // below is 2 while only level 4 is cleared.
    _save->SaveIfWin(GameStateType::Lose);
    EXPECT_TRUE(Cleared().empty());
    _save->SaveIfWin(GameStateType::Win);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Level 4 cleared and saved in CSV."));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "SaveIfWin called"), 2);
    // The counter has moved on once the win menu opens: this marks the next level's picture.
    _resources->SetResource("level", 5);
    _save->SaveCurrentLevel();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Current level 5 saved in CSV."));
    EXPECT_EQ(Cleared(), (std::vector<int>{4, 5}));
    _save->all_clear_zero();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "All levels' clear status has been reset to 0."));
    EXPECT_TRUE(Cleared().empty());
    // Compares only the start of the file, as the number of rows depends on the shipped record.
    EXPECT_EQ(Record().rfind("image,clear\n1,0\n2,0\n", 0), 0u);
}

TEST_F(GameCsvSaveTest, OnlyOneKeeperLives) {
    auto* second = engine::GameObject::Create("Another")->AddComponent<GameCsvSave>();
    EXPECT_EQ(GameCsvSave::Instance(), _save);
    // The first instance stays and the newcomer's object is marked for destruction. The check
    // comes before any Frame(), while the second pointer can still be used.
    EXPECT_TRUE(second->gameObject()->IsDestroying());
}

TEST_F(GameCsvSaveTest, PutsTheCurrentLevelsPictureIntoTheMenuSlot) {
    _resources->SetResource("level", 7);
    engine::LogCapture log;
    _save->LoadAndSetLevelImage();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to find Image_center object"));

    auto* slot =
        engine::RectTransform::Create("Image_center", static_cast<engine::RectTransform*>(nullptr));
    auto* image = slot->gameObject()->AddComponent<engine::UIImage>();
    _save->LoadAndSetLevelImage();
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->name, "image_list/7");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Successfully set image for level 7"));

    // The reset also drops the sprite provider, so the same slot now meets a failed load.
    engine::Resources::Reset();  // no pictures at all
    engine::Resources::SetRoot(tt::test::AssetsRoot());
    _save->LoadAndSetLevelImage();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Failed to load image for level 7. Path: image_list/7"));
}

TEST_F(GameCsvSaveTest, DeveloperOperationsAreOffForPlayers) {
    auto* tools = engine::GameObject::Create("Dev")->AddComponent<clear_manager>();
    Frame();
    _resources->SetResource("level", 3);
    double coins = _resources->GetResourceValue("coin");
    engine::LogCapture log;
    // Each refused call logs one warning, which gives the 3 below, and leaves record, coins and
    // level alone.
    tools->level_save2();
    tools->goldpp();
    tools->leve_clear();
    EXPECT_TRUE(Cleared().empty());
    EXPECT_EQ(_resources->GetResourceValue("coin"), coins);
    EXPECT_EQ(_resources->GetResourceValueInt("level"), 3);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "developer tools are off"), 3);

    clear_manager::SetDeveloperToolsEnabled(true);
    tools->level_save2();
    EXPECT_EQ(Cleared(), std::vector<int>{3});
    tools->goldpp();
    EXPECT_EQ(_resources->GetResourceValue("coin"), coins + 1000);
    // Takes the whole balance, not the 1000 that goldpp added.
    tools->goldmm();
    EXPECT_EQ(_resources->GetResourceValue("coin"), 0);
    tools->all_reset();
    EXPECT_TRUE(Cleared().empty());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "All levels' clear status has been reset to 0."));
}

}  // namespace
}  // namespace corvane
