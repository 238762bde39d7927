/*
 * Checks how an asset path is turned into text or a typed object, using real files in a temporary
 * folder. The fixture writes a small asset tree and points the Resources root at it. Each test
 * then loads by path and checks the result, and several check the log line too. Typed loads are
 * answered by loaders chosen by file extension or by providers that see only the path. The root,
 * loaders and providers are static state, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ZipArchive.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Minimal asset type; its text records which loader or provider made it, so no picture has to be
// decoded.
struct FakeSprite {
    std::string from;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files.
        // An earlier process may have had the same id, hence the removal before writing.
        _dir = fs::temp_directory_path() / ("tt-resources-" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        FileIO::WriteAtomic(_dir / "assets" / "Unlock_Image.csv", "image,clear\n");
        FileIO::WriteAtomic(_dir / "assets" / "levels" / "list.json", "{}");
        FileIO::WriteAtomic(_dir / "assets" / "image_list" / "3.png", "png");
        // Lies beside the asset root, not in it, so a lookup that followed "../secret" and tried
        // extensions would find a real file.
        FileIO::WriteAtomic(_dir / "secret.txt", "outside");
        Resources::Reset();
        Resources::SetRoot(_dir / "assets");
    }
    void TearDown() override {
        Resources::Reset();
        fs::remove_all(_dir);
    }
    fs::path _dir;
};

// The caller need not know the type: the same lookup finds a .csv and a .json. A missing file
// becomes "" through value_or and fails the comparison.
TEST_F(ResourcesTest, TextByPathWithOrWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("Unlock_Image").value_or(""), "image,clear\n");
    EXPECT_EQ(Resources::LoadText("Unlock_Image.csv").value_or(""), "image,clear\n");
    EXPECT_EQ(Resources::LoadText("levels/list").value_or(""), "{}");
}

TEST_F(ResourcesTest, MissingOrEscapingPathsGiveNoneAndALogLine) {
    // "levels" exists but is a folder, and "levels/../../secret" starts inside the root and leaves
    // it only once the dots are resolved.
    for (const char* path :
         {"nothing", "levels", "", "../secret", "/etc/hostname", "levels/../../secret"}) {
        // A new capture for each path, so the expected count of 1 is not a running total.
        LogCapture log;
        EXPECT_FALSE(Resources::LoadText(path)) << path;
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Resource not found"), 1) << path;
    }
}

TEST_F(ResourcesTest, RegisteredLoaderServesItsKindOnceAndShared) {
    LogCapture log;
    // The file exists, so null here means that nothing can decode it: an error, not the "not
    // found" warning. The failure is not remembered, as the same path loads once a loader is
    // registered.
    EXPECT_EQ(Resources::Load<FakeSprite>("image_list/3"), nullptr);  // no loader yet
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "no loader"), 1);
    int loads = 0;
    Resources::RegisterLoader<FakeSprite>({".png"}, [&loads](const AssetFile& file) {
        ++loads;
        return std::make_shared<FakeSprite>(FakeSprite{fs::path(file.path).filename().string()});
    });
    auto first = Resources::Load<FakeSprite>("image_list/3");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->from, "3.png");
    // The same pointer comes back and the loader does not run again, so callers share one object.
    EXPECT_EQ(Resources::Load<FakeSprite>("image_list/3"), first);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Resources::Load<FakeSprite>("image_list/4"), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Resource not found: image_list/4"), 1);
}

// Providers are asked in turn (the emoji font and the picture generator both make sprites);
// what one marks WhileUsed is made again once nobody holds it.
TEST_F(ResourcesTest, ProvidersAreAskedInTurnAndWhileUsedOnesAreNotKept) {
    int made = 0;
    // Registered without a policy, which gives Keep: the sprite outlives its last user.
    Resources::RegisterProvider<FakeSprite>(
        [](std::string_view path) -> std::shared_ptr<FakeSprite> {
            // rfind with start 0 can match only at the beginning, so this is a prefix test. Null
            // means "not mine" and passes the path to the next provider.
            if (path.rfind("emoji/", 0) != 0) return nullptr;
            return std::make_shared<FakeSprite>(FakeSprite{"emoji"});
        });
    Resources::RegisterProvider<FakeSprite>(
        [&made](std::string_view path) -> std::shared_ptr<FakeSprite> {
            if (path.rfind("picture/", 0) != 0) return nullptr;
            ++made;
            return std::make_shared<FakeSprite>(FakeSprite{"picture"});
        },
        Resources::CachePolicy::WhileUsed);
    auto emoji = Resources::Load<FakeSprite>("emoji/1f34e");
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->from, "emoji");
    std::weak_ptr<FakeSprite> kept = emoji;
    emoji.reset();
    EXPECT_FALSE(kept.expired());  // Keep: the cache holds it

    auto picture = Resources::Load<FakeSprite>("picture/1");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->from, "picture");
    // While somebody holds the picture, a second load returns that same object and made stays at
    // 1.
    EXPECT_EQ(Resources::Load<FakeSprite>("picture/1"), picture);
    EXPECT_EQ(made, 1);
    std::weak_ptr<FakeSprite> used = picture;
    // This was the last owner, so the weak pointer expires at once; the next load has to call the
    // provider again, which takes made to 2.
    picture.reset();
    EXPECT_TRUE(used.expired());
    EXPECT_TRUE(Resources::Load<FakeSprite>("picture/1"));
    EXPECT_EQ(made, 2);
    LogCapture log;
    EXPECT_FALSE(Resources::Load<FakeSprite>("other/1"));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Resource not found"), 1);
}

// A package file is the whole source: its entries answer, the generated folder is not asked, and
// a package that cannot be read leaves every asset to its fallback with one log line.
TEST_F(ResourcesTest, APackageFileIsTheOneSourceOfAssets) {
    // This file is only in the generated folder, so the load below succeeds only if that folder is
    // asked when the root lacks the path.
    FileIO::WriteAtomic(_dir / "generated" / "localization" / "languages.json", "[]");
    Resources::SetGeneratedRoot(_dir / "generated");
    EXPECT_TRUE(Resources::LoadText("localization/languages"));

    const fs::path package = _dir / "assets.zip";
    FileIO::WriteAtomic(package, ZipArchive::Write({{"Unlock_Image.csv", "from,zip\n"},
                                                    {"image_list/3.png", "zipped png"}}));
    Resources::SetRoot(package);
    EXPECT_TRUE(Resources::RootIsPackage());
    EXPECT_EQ(Resources::LoadText("Unlock_Image").value_or(""), "from,zip\n");
    // From a package, the loader gets the entry name as its path and the unpacked content as
    // bytes, with no file on disk to open.
    Resources::RegisterLoader<FakeSprite>({".png"}, [](const AssetFile& file) {
        return std::make_shared<FakeSprite>(FakeSprite{file.path + "=" + file.bytes});
    });
    auto sprite = Resources::Load<FakeSprite>("image_list/3");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->from, "image_list/3.png=zipped png");
    {
        LogCapture log;
        EXPECT_FALSE(Resources::LoadText("localization/languages"));  // only in the folder
        EXPECT_FALSE(Resources::LoadText("../secret"));
    }

    // One package does not exist and the other exists but holds plain text.
    for (const char* bad : {"missing.zip", "secret.txt.zip"}) {
        if (std::string(bad) == "secret.txt.zip") FileIO::WriteAtomic(_dir / bad, "not a zip");
        LogCapture log;
        Resources::SetRoot(_dir / bad);
        EXPECT_EQ(log.CountContaining(LogLevel::Error, "Assets:"), 1) << bad;
        // The asset folder and the good package both had this path, so finding nothing shows that
        // neither earlier root still answers.
        EXPECT_FALSE(Resources::LoadText("Unlock_Image")) << bad;
    }
    Resources::SetRoot(_dir / "assets");
    EXPECT_FALSE(Resources::RootIsPackage());
    EXPECT_EQ(Resources::LoadText("Unlock_Image").value_or(""), "image,clear\n");
}

}  // namespace
}  // namespace engine
