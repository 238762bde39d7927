/*
 * Checks the picture slot of the main menu and the event that opens the collection.
 * image_main_center reads the current level and the record kept by GameCsvSave, then shows either
 * the veiled or the full picture. The slot is built by Slot(), which hands over the veil and the
 * image before a frame runs; a changed record is shown by building it again. The last test is
 * separate and follows EventManager_one through its two failures to an open popup.
 */
#include <gtest/gtest.h>

#include "TestAssets.h"
#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "engine/popup/Popup.h"
#include "engine/popup/PopupOpener.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/collection/EventManager_one.h"
#include "framework/collection/GameCsvSave.h"
#include "framework/collection/image_main_center.h"
#include "framework/resourcesviews/ResourcesFixture.h"

namespace corvane {
namespace {

class image_main_centerTest : public testing::ResourcesFixture {
protected:
    void SetUp() override {
        ResourcesFixture::SetUp();
        engine::Resources::SetRoot(tt::test::AssetsRoot());
        engine::Resources::RegisterProvider<engine::Sprite>(
            [](std::string_view path) -> std::shared_ptr<engine::Sprite> {
                // Accepts any path below image_list/, so the veiled form gets a sprite too and its
                // name tells which one was asked for.
                if (path.rfind("image_list/", 0) != 0) return nullptr;
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->region = {0, 0, 8, 8};
                sprite->name = std::string(path);
                return sprite;
            });
        // Created before any slot, because the slot's choice depends on the record this component
        // keeps.
        engine::GameObject::Create("GameCsvSave")->AddComponent<GameCsvSave>();
    }
    void TearDown() override {
        ResourcesFixture::TearDown();
        engine::Resources::Reset();
    }
    // The menu's slot: Center_image with the picture and its veil.
    void Slot() {
        // On a second call this removes the whole former slot, as the parent of the picture is
        // Center_image. On the first call _image is still null.
        if (_image) engine::Object::Destroy(_image->gameObject()->Parent());
        auto* centre = engine::RectTransform::Create("Center_image",
                                                     static_cast<engine::RectTransform*>(nullptr));
        auto* picture = engine::RectTransform::Create("Image_center", centre);
        _image = picture->gameObject()->AddComponent<engine::UIImage>();
        _veil = engine::RectTransform::Create("Veil", centre)->gameObject();
        auto* loader = centre->gameObject()->AddComponent<image_main_center>();
        // Veil and picture are set before Frame(), in which the component does its work.
        loader->SetVeil(_veil);
        loader->SetPicture(_image);
        Frame();
    }
    engine::UIImage* _image = nullptr;
    engine::GameObject* _veil = nullptr;
};

TEST_F(image_main_centerTest, LockedPictureIsVeiledAndAWonOneShown) {
    resources->SetResource("level", 3);
    Slot();
    ASSERT_TRUE(_image->GetSprite());
    EXPECT_EQ(_image->GetSprite()->name, "image_list/3/veiled");
    EXPECT_TRUE(_veil->ActiveSelf());
    // Only the record changes here; the level stays at 3. The new slot therefore differs from the
    // first only through the win.
    GameCsvSave::Instance()->MarkLevelWon(3);
    Slot();
    ASSERT_TRUE(_image->GetSprite());
    EXPECT_EQ(_image->GetSprite()->name, "image_list/3");
    EXPECT_FALSE(_veil->ActiveSelf());
}

TEST_F(image_main_centerTest, WithoutAPictureTheSlotStaysClear) {
    // Drops the sprite provider registered in SetUp, so the load fails. The asset root is set
    // again because the reset clears it as well.
    engine::Resources::Reset();
    engine::Resources::SetRoot(tt::test::AssetsRoot());
    engine::LogCapture log;
    Slot();
    EXPECT_FALSE(_image->GetSprite());
    // An image without a sprite would draw as a plain coloured box, so the slot is made fully
    // transparent and the veil is hidden with it.
    EXPECT_EQ(_image->GetColor().a, 0.0f);
    EXPECT_FALSE(_veil->ActiveSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Failed to load image for level 1. Path: image_list/1/veiled"));
}

TEST_F(image_main_centerTest, EventManagerOpensTheCollectionThroughItsEntry) {
    auto* events = engine::GameObject::Create("Events")->AddComponent<EventManager_one>();
    int raised = 0;
    // Counts the event separately from the popup. It is raised on each of the three triggers, also
    // on the two that find nothing to open.
    events->OnObjectDestroyed.Subscribe([&] { ++raised; });
    engine::LogCapture log;
    events->TriggerObjectDestroyed();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "ButtonCollection object not found in the scene!"));
    // Supplies one missing piece at a time: first the object without an opener, then the opener
    // with its prefab. Each trigger thus gets one step further than the last.
    auto* entry = engine::RectTransform::Create("ButtonCollection",
                                                static_cast<engine::RectTransform*>(nullptr));
    events->TriggerObjectDestroyed();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "PopupOpener component not found on ButtonCollection!"));
    entry->gameObject()->AddComponent<engine::PopupOpener>()->SetPopupPrefab(
        [](engine::GameObject& o) {
            o.AddComponent<engine::RectTransform>();
            o.AddComponent<engine::Popup>();
        });
    events->TriggerObjectDestroyed();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Popup has been opened."));
    EXPECT_NE(engine::GameObject::FindObjectOfType<engine::Popup>(), nullptr);
    EXPECT_EQ(raised, 3);
}

}  // namespace
}  // namespace corvane
