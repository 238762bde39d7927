/*
 * Checks the gallery of unlocked pictures: what it lists, which entries hold a sprite, how a tap
 * enlarges one and how the random box draws and charges. A test writes the record with Record()
 * and then calls Open(), which builds the scroll list and runs the frames in which the gallery
 * reads the record and fills itself. Clicks and draws act on the live scene, so the results are
 * looked up by object name. Small builder functions stand in for prefabs, and their child names
 * have to match the paths the gallery searches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/collection/CSVLoader.h"
#include "framework/collection/ImageCollectionListLoader.h"
#include "framework/gold/GoldCoin.h"
#include "framework/resourcesviews/ResourcesFixture.h"

namespace corvane {
namespace {

engine::GameObject* Child(engine::GameObject* root, const char* path) {
    return root ? root->FindChild(path) : nullptr;
}
engine::UIImage* ImageAt(engine::GameObject* root, const char* path) {
    auto* o = Child(root, path);
    return o ? o->GetComponent<engine::UIImage>() : nullptr;
}
std::string SpriteName(engine::UIImage* image) {
    return image && image->GetSprite() ? image->GetSprite()->name : "<none>";
}

// One gallery entry. The picture and the tap target are both children of Center_image; the button
// object also carries an image of its own.
void Entry(engine::GameObject& o) {
    o.AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    auto* centre = engine::RectTransform::Create("Center_image", &o);
    engine::RectTransform::Create("Image", centre)->gameObject()->AddComponent<engine::UIImage>();
    auto* hit = engine::RectTransform::Create("Button_Expansion", centre)->gameObject();
    hit->AddComponent<engine::UIImage>();
    hit->AddComponent<engine::Button>();
}
// The enlarged view. The close button's name, with its space and number, is part of the path used
// to find it.
void Expansion(engine::GameObject& o) {
    o.AddComponent<engine::RectTransform>();
    engine::RectTransform::Create("Image", &o)->gameObject()->AddComponent<engine::UIImage>();
    auto* close = engine::RectTransform::Create("Button-Close (1)", &o)->gameObject();
    close->AddComponent<engine::UIImage>();
    close->AddComponent<engine::Button>();
}
// The box's result view. The picture sits four levels down, at
// Popup/Reward_Image/Center_image/Image.
void Drawn(engine::GameObject& o) {
    o.AddComponent<engine::RectTransform>();
    auto* popup = engine::RectTransform::Create("Popup", &o);
    auto* reward = engine::RectTransform::Create("Reward_Image", popup);
    auto* centre = engine::RectTransform::Create("Center_image", reward);
    engine::RectTransform::Create("Image", centre)->gameObject()->AddComponent<engine::UIImage>();
}

class ImageCollectionListLoaderTest : public testing::ResourcesFixture {
protected:
    void SetUp() override {
        // The folder does not exist, so the loader finds no resource to copy or to add rows from.
        // This has to follow the base SetUp, which provides _dataDir.
        ResourcesFixture::SetUp();
        // No built-in record: the file is exactly what each test writes.
        engine::Resources::SetRoot(_dataDir / "no-assets");
        engine::Resources::RegisterProvider<engine::Sprite>(
            [](std::string_view path) -> std::shared_ptr<engine::Sprite> {
                if (path.rfind("image_list/", 0) != 0) return nullptr;
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->region = {0, 0, 8, 8};
                sprite->name = std::string(path);
                return sprite;
            });
        engine::GameObject::Create("Gold")->AddComponent<GoldCoin>();
        // Enlarged pictures are placed under this object, where the tap test counts them.
        engine::RectTransform::Create("CanvasMenus", static_cast<engine::RectTransform*>(nullptr));
    }
    void TearDown() override {
        ResourcesFixture::TearDown();
        engine::Resources::Reset();
    }
    // A record of its own, without the backup of an earlier case beside it.
    void Record(const std::string& rows) {
        // A rewrite leaves a backup behind, and a shorter record beside a longer backup can be
        // taken for a damaged file. The box test writes three rows in its first case and two in
        // its second.
        std::filesystem::remove(_dataDir / "Unlock_Image.csv.bak");
        ASSERT_TRUE(
            engine::FileIO::WriteAtomic(_dataDir / "Unlock_Image.csv", "image,clear\n" + rows));
    }
    ImageCollectionListLoader* Open() {
        auto* root = engine::RectTransform::Create("1_Menu_Image",
                                                   static_cast<engine::RectTransform*>(nullptr));
        auto* viewport = engine::RectTransform::Create("Viewport", root);
        // Entries are 100 wide, so three take 300 of the 340 and a fourth does not fit. The column
        // checks rest on this width.
        viewport->SetSizeDelta({340, 600});
        auto* content = engine::RectTransform::Create("Content", viewport);
        auto* list = viewport->gameObject()->AddComponent<engine::ScrollList>();
        list->SetContent(content);
        _content = content->gameObject();
        auto* gallery = root->gameObject()->AddComponent<ImageCollectionListLoader>();
        // Has to come before the first frame, because Start needs the builders and the list.
        gallery->Configure(Entry, list, Expansion, Drawn);
        Frames(3);  // Start, then the pictures go in
        return gallery;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto* c : _content->Children()) names.push_back(c->Name());
        return names;
    }
    // Joins the flags in file order, read by a fresh loader, so it shows what was saved and not
    // what the gallery holds in memory. Rows 1,1 then 2,1 then 3,2 give "112".
    std::string Flags() {
        std::string flags;
        for (const LevelInfo& row : CSVLoader().LoadCSV()) flags += std::to_string(row.Clear);
        return flags;
    }

    engine::GameObject* _content = nullptr;
};

// Exactly the rows whose flag is 1, highest numbers first; a flag of 2 is neither shown nor
// drawn.
TEST_F(ImageCollectionListLoaderTest, ListsUnlockedPicturesNewestFirst) {
    Record("1,1\n2,0\n3,1\n4,1\n5,2\n");
    engine::LogCapture log;
    auto* gallery = Open();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Image_Selection_4", "Image_Selection_3",
                                                 "Image_Selection_1"}));
    EXPECT_EQ(gallery->ShownCount(), 3);
    EXPECT_EQ(SpriteName(ImageAt(_content->Child(0), "Center_image/Image")), "image_list/4/small");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Created image for level 3"), 1);
    // In a grid: three columns, rows under each other.
    auto* first = _content->Child(0)->GetComponent<engine::RectTransform>();
    auto* third = _content->Child(2)->GetComponent<engine::RectTransform>();
    // Child 0 and child 2 share a height and differ in x, so they are the first and the last entry
    // of the same row.
    EXPECT_LT(first->AnchoredPosition().x, third->AnchoredPosition().x);
    EXPECT_EQ(first->AnchoredPosition().y, third->AnchoredPosition().y);
}

// Only entries on screen or near it hold their picture; scrolling moves the pictures along.
TEST_F(ImageCollectionListLoaderTest, PicturesFollowTheScreenNotTheCollection) {
    std::string rows;
    // Ninety entries in three columns make 30 rows, far more than the 600 high viewport can show.
    for (int i = 1; i <= 90; ++i) rows += std::to_string(i) + ",1\n";
    Record(rows);
    auto* gallery = Open();
    // Leaves time for the pictures to load over several frames before they are counted.
    Frames(30);
    EXPECT_EQ(gallery->ShownCount(), 90);
    int near = gallery->LoadedCount();
    // The bounds are loose on purpose, so the margin kept around the screen may change. What
    // counts is that well under 90 pictures are held.
    EXPECT_GT(near, 6);
    EXPECT_LT(near, 60);
    // The highest number comes first, so child 0 is picture 90 and child 89 is picture 1.
    EXPECT_EQ(SpriteName(ImageAt(_content->Child(0), "Center_image/Image")), "image_list/90/small");
    EXPECT_EQ(SpriteName(ImageAt(_content->Child(89), "Center_image/Image")), "<none>");

    auto* list = _content->Parent()->GetComponent<engine::ScrollList>();
    list->SetVerticalNormalizedPosition(0);  // the bottom
    Frames(30);
    EXPECT_EQ(SpriteName(ImageAt(_content->Child(89), "Center_image/Image")), "image_list/1/small");
    EXPECT_EQ(SpriteName(ImageAt(_content->Child(0), "Center_image/Image")), "<none>");
    EXPECT_LT(gallery->LoadedCount(), 60);
}

TEST_F(ImageCollectionListLoaderTest, ATapEnlargesOnePictureAtATime) {
    Record("1,1\n2,1\n");
    auto* gallery = Open();
    engine::LogCapture log;
    // Invokes the button directly, without a pointer event. The frame afterwards lets the previous
    // popup disappear before anything is looked up.
    auto tap = [&](int entry) {
        Child(_content->Child(entry), "Center_image/Button_Expansion")
            ->GetComponent<engine::Button>()
            ->OnClick.Invoke();
        Frame();
    };
    tap(0);
    auto* popup = engine::GameObject::Find(ImageCollectionListLoader::ExpansionName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(SpriteName(ImageAt(popup, "Image")), "image_list/2");  // full size
    // Every opening asks for an interstitial; without an ads service one is made (it has none).
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "AdsService is not initialized. Attempting to initialize..."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "New AdsService created and initialized."));
    tap(1);
    int open = 0;
    // Counts the children because Find returns a single object and would hide a second popup left
    // open.
    for (auto* root : engine::GameObject::Find("CanvasMenus")->Children())
        open += root->Name() == ImageCollectionListLoader::ExpansionName;
    EXPECT_EQ(open, 1);
    popup = engine::GameObject::Find(ImageCollectionListLoader::ExpansionName);
    EXPECT_EQ(SpriteName(ImageAt(popup, "Image")), "image_list/1");
    Child(popup, "Button-Close (1)")->GetComponent<engine::Button>()->OnClick.Invoke();
    Frame();
    EXPECT_EQ(engine::GameObject::Find(ImageCollectionListLoader::ExpansionName), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Popup destroyed"));
    (void)gallery;
}

// The box draws and marks first and charges only for a picture it unlocked.
TEST_F(ImageCollectionListLoaderTest, RandomBoxChargesOnlyForAnUnlockedPicture) {
    struct Case {
        const char* name;
        const char* rows;
        double coins;
        bool writeFails;
        double coinsAfter;
        const char* flagsAfter;
        const char* line;
    };
    // Each case has at most one row with flag 0, so the random draw can only give picture 2. Flag
    // 2 is no candidate, as "112" in the first case shows. 1500 coins are just enough and leave 0,
    // while 1499 change nothing.
    const Case cases[] = {
        {"exactly the price", "1,1\n2,0\n3,2\n", 1500, false, 0, "112",
         "Updated level 2 clear status to cleared"},
        {"one coin short", "1,1\n2,0\n", 1499, false, 1499, "10",
         "Credits-Coins object not found in the scene."},
        {"nothing left", "1,1\n2,1\n", 3000, false, 3000, "11", "No uncleared levels available."},
        {"marking fails", "1,1\n2,0\n", 3000, true, 3000, "10",
         "could not be unlocked; nothing was taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record(c.rows);
        resources->SetResource("coin", c.coins);
        auto* gallery = Open();
        std::filesystem::path blocker = _dataDir / "Unlock_Image.csv.tmp";
        if (c.writeFails) {
            // A folder at the path of the temporary file makes the save fail, and the entry inside
            // keeps it from being removed as an empty one. It is created after Record() and
            // Open(), which need to write and read normally.
            std::filesystem::create_directories(blocker / "busy");
        }
        engine::LogCapture log;
        gallery->gold_check();
        // Has to go before the next case, whose Record() writes the same file.
        std::filesystem::remove_all(blocker);
        EXPECT_EQ(resources->GetResourceValue("coin"), c.coinsAfter);
        EXPECT_EQ(Flags(), c.flagsAfter);
        // The expected lines are logged at different levels, so both are counted; the line must
        // appear exactly once in total.
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, c.line) +
                      log.CountContaining(engine::LogLevel::Error, c.line),
                  1);
        // Payment and a drawn picture go together: 1500 to 0 means a popup is expected, 3000 to
        // 3000 means none.
        bool drew = c.coinsAfter != c.coins;
        auto* drawn = engine::GameObject::Find(ImageCollectionListLoader::DrawnName);
        EXPECT_EQ(drawn != nullptr, drew);
        if (drew) {
            EXPECT_EQ(SpriteName(ImageAt(drawn, "Popup/Reward_Image/Center_image/Image")),
                      "image_list/2");
            EXPECT_EQ(Names().front(), "Image_Selection_2");  // the gallery was rebuilt
            Frames(60 + 30);                                  // 1.5 s
            EXPECT_EQ(engine::GameObject::Find(ImageCollectionListLoader::DrawnName), nullptr);
        }
        // The next case opens a gallery of its own. The frame completes the destruction, so two
        // are never alive together.
        engine::Object::Destroy(gallery->gameObject());
        Frame();
    }
}

}  // namespace
}  // namespace corvane
