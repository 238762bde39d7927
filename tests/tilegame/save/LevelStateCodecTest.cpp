/*
 * Checks that a saved level survives the trip to text and back, and that damaged text or a state
 * that doesn't belong to the layout is turned away. One valid state, built by Sound(), feeds the
 * tests: it is encoded, decoded and checked as it stands, then altered in one way per case to see
 * which reason comes back. Decode reports failure through an empty result and an error string,
 * while Check returns the reason itself and nullopt for a good state. The fixed numbers of the
 * layout and of Sound() depend on each other, so a change to one needs the other changed too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tilegame/save/LevelStateCodec.h"

namespace tripletile {
namespace {

// Two kinds over six places: two tiles on top of four.
const std::vector<int> kLayout = {2, 0, 0, 0, 2, 0, 0, 4, 0, 0, 6, 0, 0, 1, 0, 1, 5, 0, 1};

// Kinds come out as whole triples over board and tray together: kind 0 sits at (0,0), (2,0) and in
// the tray, kind 1 at (4,0), (6,0) and (5,0). The five board rows and one tray row add up to the
// six places of kLayout.
LevelState Sound() {
    LevelState s;
    s.level = 4;
    s.layout = LevelStateCodec::Fingerprint(kLayout);
    s.kinds = 2;
    // The top tile at (1,0) was taken; (5,0) still covers (4,0) and (6,0).
    s.board = {{0, 0, 0, 0}, {2, 0, 0, 0}, {4, 0, 0, 1}, {6, 0, 0, 1}, {5, 0, 1, 1}};
    s.tray = {{1, 0, 1, 0}};
    return s;
}

TEST(LevelStateCodecTest, EncodesWithoutSpacesAndReadsBackTheSameState) {
    const std::string text = LevelStateCodec::Encode(Sound());
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    std::string error;
    auto back = LevelStateCodec::Decode(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, Sound());
    EXPECT_EQ(LevelStateCodec::Check(*back, 4, kLayout, 7), std::nullopt);
}

TEST(LevelStateCodecTest, FingerprintNamesEveryChangeOfTheLayout) {
    // Index 0 of the layout is the kind count and the places follow as x, y, layer, so index 4 is
    // the x of the second tile, moved here from 2 to 1.
    auto moved = kLayout;
    moved[4] = 1;
    auto kinds = kLayout;
    kinds[0] = 3;
    const auto base = LevelStateCodec::Fingerprint(kLayout);
    EXPECT_EQ(base, LevelStateCodec::Fingerprint(kLayout));
    EXPECT_NE(base, LevelStateCodec::Fingerprint(moved));
    EXPECT_NE(base, LevelStateCodec::Fingerprint(kinds));
    EXPECT_EQ(base.size(), 16u);
}

TEST(LevelStateCodecTest, RefusesTextThatIsNoSavedLevel) {
    // The rows range from text that isn't a JSON object, through missing or wrong fields, to a
    // board list of three numbers where a row takes four. 4294967296 is 2 to the power 32, one
    // more than 32 bits can hold.
    const char* texts[] = {"",
                           "stress 12",
                           "[1,2]",
                           R"({"n":4,"f":"x","b":[],"t":[]})",
                           R"({"v":2,"n":4,"f":"x","b":[],"t":[]})",
                           R"({"v":1,"f":"x","b":[],"t":[]})",
                           R"({"v":1,"n":4,"f":7,"b":[],"t":[]})",
                           R"({"v":1,"n":4,"f":"x","k":2,"b":[1,2,3],"t":[]})",
                           R"({"v":1,"n":4,"f":"x","k":2,"b":[1,2,3,"4"],"t":[]})",
                           R"({"v":1,"n":4,"f":"x","k":2,"b":[1,2,3,4294967296],"t":[]})",
                           R"({"v":1,"n":4,"f":"x","k":2,"b":[]})",
                           R"({"v":1,"n":4,"f":"x","b":[],"t":[]})"};
    for (const char* text : texts) {
        std::string error;
        EXPECT_FALSE(LevelStateCodec::Decode(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(LevelStateCodecTest, RefusesStatesThatDoNotFitTheLayout) {
    struct Case {
        const char* reason;
        std::function<void(LevelState&)> change;
        // The defaults match Sound(), so a case names a level or capacity only when that is what
        // it gets wrong.
        int level = 4;
        int capacity = 7;
    };
    // Each change keeps the rest of the state plausible, so that the expected reason is the one
    // found. Copying board[0] over board[1] leaves six tiles but uses one place twice, and setting
    // board[0].kind to 1 splits the kinds into two and four.
    const Case cases[] = {
        {"saved for level 4, not 5", [](LevelState&) {}, 5},
        {"layout has changed", [](LevelState& s) { s.layout = "0000000000000000"; }},
        {"format version", [](LevelState& s) { s.version = 0; }},
        {"no tile left", [](LevelState& s) { s.board.clear(); }},
        {"tile count", [](LevelState& s) { s.board.pop_back(); }},
        {"the tray is full", [](LevelState&) {}, 4, 1},
        {"off the layout", [](LevelState& s) { s.board[0].x = 9; }},
        {"off the layout", [](LevelState& s) { s.board[1] = s.board[0]; }},
        {"unknown kind", [](LevelState& s) { s.board[0].kind = 2; }},
        {"unknown kind", [](LevelState& s) { s.board[0].kind = -1; }},
        {"unusable kind count", [](LevelState& s) { s.kinds = 0; }},
        {"unusable kind count", [](LevelState& s) { s.kinds = 5000; }},
        {"whole triples", [](LevelState& s) { s.board[0].kind = 1; }},
        // (4,0) lies under (5,0), which is still on the board.
        {"could not have been taken", [](LevelState& s) { std::swap(s.board[2], s.tray[0]); }},
    };
    for (const auto& c : cases) {
        // A fresh state per case keeps one change from leaking into the next.
        LevelState state = Sound();
        c.change(state);
        auto error = LevelStateCodec::Check(state, c.level, kLayout, c.capacity);
        // The assertion has to stop the test here, because the next line dereferences the error.
        ASSERT_TRUE(error) << c.reason;
        EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
    }
}

}  // namespace
}  // namespace tripletile
