/*
 * Covers SaveHelper's path handling, its JSON, text, binary and picture formats, and its folder
 * operations. Relative names resolve below the test's own root, and absolute ones are used
 * unchanged. JSON records pass through their ToJson and FromJson functions, while pictures pass
 * through a codec installed for the whole process. Loaders answer with an empty optional when
 * nothing usable is found, and a refused save shows in the log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "framework/services/TempStorage.h"
#include "framework/services/resources/UserDataStream.h"
#include "framework/services/save/SaveHelper.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

// A small record with a string field, to see what the JSON path does to spaces.
struct Note {
    std::string Text;
    int Count = 0;
    bool operator==(const Note&) const = default;
};
// ordered_json keeps insertion order, so Text stands before Count in the file and its exact text
// can be compared.
void ToJson(nlohmann::ordered_json& json, const Note& note) {
    json = {{"Text", note.Text}, {"Count", note.Count}};
}
// Fails just for a non-object; a field that is absent or of another type leaves the value already
// in note.
bool FromJson(const nlohmann::ordered_json& json, Note& note) {
    if (!json.is_object()) return false;
    if (auto it = json.find("Text"); it != json.end() && it->is_string()) note.Text = *it;
    if (auto it = json.find("Count"); it != json.end() && it->is_number_integer()) note.Count = *it;
    return true;
}

using SaveHelperTest = testing::TempStorage;

TEST_F(SaveHelperTest, PathsLiveUnderTheIdentifierFolderUnlessAbsolute) {
    EXPECT_EQ(SaveHelper::GetPath("a/b.json"), (Root() / "a/b.json").generic_string());
    EXPECT_EQ(SaveHelper::GetPath("/elsewhere/x"), "/elsewhere/x");
}

TEST_F(SaveHelperTest, CombinePathAddsOneSeparatorBetweenNonEmptyParts) {
    struct Case {
        std::vector<std::string> parts;
        std::string joined;
    };
    // A separator is added between two neighbours that are both non-empty, unless one is there
    // already. The empty middle part of the first row therefore yields "ab", while "a/" and "b"
    // yield "a/b".
    for (const Case& c : std::vector<Case>{{{"a", "", "b"}, "ab"},
                                           {{"a/", "b"}, "a/b"},
                                           {{"a", "b", "c"}, "a/b/c"},
                                           {{"a", "b/"}, "a/b/"},
                                           {{}, ""}}) {
        EXPECT_EQ(SaveHelper::CombinePath(c.parts), c.joined);
    }
}

TEST_F(SaveHelperTest, JsonRoundTripCreatesTheFoldersOnTheWay) {
    Note note{"word", 3};
    SaveHelper::SaveJson(note, "a/b/c.json");
    EXPECT_TRUE(fs::is_directory(Root() / "a/b"));
    EXPECT_EQ(SaveHelper::LoadJson<Note>("a/b/c.json"), note);
    EXPECT_EQ(Read("a/b/c.json"), "{\n    \"Text\": \"word\",\n    \"Count\": 3\n}");
}

TEST_F(SaveHelperTest, RemoveSpacesCompactsAndJoinsWordsInStrings) {
    // Spaces are stripped from the finished JSON text rather than from its layout alone, so "two
    // words" loses its space for good.
    SaveHelper::SaveJson(Note{"two words", 1}, "n.json", true);
    EXPECT_EQ(Read("n.json"), R"({"Text":"twowords","Count":1})");
    EXPECT_EQ(SaveHelper::LoadJson<Note>("n.json")->Text, "twowords");
    SaveHelper::SaveText("a b\nc", "t.txt", true, true);
    EXPECT_EQ(SaveHelper::LoadText("t.txt"), "abc");
}

TEST_F(SaveHelperTest, LoadJsonOfMissingOrNonJsonFileIsEmpty) {
    engine::LogCapture log;
    EXPECT_FALSE(SaveHelper::LoadJson<Note>("none.json").has_value());
    // The log is checked here, before the malformed file is read, as silence is expected for the
    // missing one.
    EXPECT_TRUE(log.Entries().empty());
    Put("bad.json", "not json {");
    EXPECT_FALSE(SaveHelper::LoadJson<Note>("bad.json").has_value());
    EXPECT_FALSE(SaveHelper::LoadText("none.txt").has_value());
}

TEST_F(SaveHelperTest, InvalidUtf8InAStringIsReplacedNotThrown) {
    // The literal is split because \xffb would be read as a single hex escape. The byte 0xFF can't
    // occur in UTF-8 and comes back as U+FFFD, encoded EF BF BD.
    SaveHelper::SaveJson(Note{std::string("a\xff") + "b", 0}, "u.json", true);
    auto loaded = SaveHelper::LoadJson<Note>("u.json");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Text,
              "a\xEF\xBF\xBD"
              "b");
}

// The binary writer must not write what its own reader refuses: the old file stays.
TEST_F(SaveHelperTest, BinaryRecordItsReaderWouldRefuseKeepsTheOldFile) {
    UserData good;
    good.Resources = {{"coin", 5}};
    SaveHelper::Save(good, "r.dat");
    const std::string before = engine::FileIO::Read(File("r.dat")).value_or("");
    UserData bad = good;
    // The id isn't valid UTF-8, and this entry is the sole difference from the good record.
    bad.Resources.push_back({"gem\xff\xfe", 1});
    engine::LogCapture log;
    SaveHelper::Save(bad, "r.dat");
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "would not read back"), 1);
    EXPECT_EQ(engine::FileIO::Read(File("r.dat")).value_or(""), before);
    EXPECT_EQ(SaveHelper::Load<UserData>("r.dat"), good);
}

TEST_F(SaveHelperTest, FolderListingExistenceAndRemoval) {
    EXPECT_TRUE(SaveHelper::GetFilenamesInFolder("dir").empty());
    SaveHelper::SaveText("1", "dir/x");
    SaveHelper::SaveText("2", "dir/y");
    SaveHelper::SaveText("3", "dir/sub/z");
    auto names = SaveHelper::GetFilenamesInFolder("dir");
    // Names arrive in directory order, which isn't specified, so they are sorted before comparing;
    // sub and its z stay out.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"x", "y"}));

    EXPECT_TRUE(SaveHelper::IsExists("dir/x"));
    EXPECT_FALSE(SaveHelper::IsExists("dir/sub"));
    SaveHelper::RemoveFile("dir/x");
    EXPECT_FALSE(SaveHelper::IsExists("dir/x"));
    SaveHelper::RemoveFile("dir/x");  // a missing file is not an error
    // The folder still holds z, and a non-empty directory can't be removed as a file.
    EXPECT_THROW(SaveHelper::RemoveFile("dir/sub"), fs::filesystem_error);
    SaveHelper::RemoveDirectory("dir");
    EXPECT_FALSE(fs::exists(Root() / "dir"));
}

TEST_F(SaveHelperTest, CreateDirectoryRecursiveLeavesTheFileNameOut) {
    std::string path = (Root() / "p/q/file.txt").generic_string();
    // With true the last part is taken as a file name and no folder is made for it; with false it
    // becomes a folder too.
    SaveHelper::CreateDirectoryRecursive(path, true);
    EXPECT_TRUE(fs::is_directory(Root() / "p/q"));
    EXPECT_FALSE(fs::exists(path));
    SaveHelper::CreateDirectoryRecursive(path, false);
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(SaveHelperTest, PicturesGoThroughTheInstalledCodec) {
    engine::LogCapture log;
    engine::Image picture(2, 1);
    picture.SetPixel(1, 0, engine::Color(1, 0, 0, 1));
    SaveHelper::SetPictureCodec({});
    SaveHelper::SaveTexture("p/pic.png", picture);
    EXPECT_FALSE(SaveHelper::IsExists("p/pic.png"));
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "no PNG encoder"), 1);

    // A stand-in codec: the size and the raw pixels, tagged by format.
    auto encode = [](const char* tag) {
        // Byte 0 is the tag, bytes 1 and 2 the width and height, and the pixels follow; the 2 by 1
        // picture starts with 'P', 2, 1.
        return [tag](const engine::Image& image) {
            return std::string(tag) + static_cast<char>(image.Width()) +
                   static_cast<char>(image.Height()) +
                   std::string(reinterpret_cast<const char*>(image.Data()),
                               image.Pitch() * image.Height());
        };
    };
    SaveHelper::SetPictureCodec(
        {encode("P"), encode("J"), [](std::string_view bytes) -> std::optional<engine::Image> {
             if (bytes.size() < 3) return std::nullopt;
             engine::Image image(bytes[1], bytes[2]);
             std::copy(bytes.begin() + 3, bytes.end(), image.Data());
             return image;
         }});
    SaveHelper::SaveTexture("p/pic.png", picture);
    SaveHelper::Save(picture, (Root() / "q.jpg").string(), false, false);
    EXPECT_EQ(Read("q.jpg")[0], 'J');
    auto loaded = SaveHelper::LoadTexture("p/pic.png");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Width(), 2);
    EXPECT_EQ(loaded->GetPixel(1, 0).r, 1.0f);
    EXPECT_FALSE(SaveHelper::LoadTexture("p/none.png").has_value());
    // The codec is shared state, so it is cleared for later tests.
    SaveHelper::SetPictureCodec({});
}

}  // namespace
}  // namespace corvane
