/*
 * Checks the JSON reader, a cursor that moves forward through a text and keeps its first problem
 * as an error with a position. The tests skip whole values, read integers and integer arrays, and
 * walk members by hand as a record parser does. A value read does not look at what follows it, so
 * the tests that must cover the whole text add ExpectEnd. Texts are small and wrong in one way
 * each, so a failure points to one rule.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/config/JsonCursor.h"

namespace corvane {
namespace {

TEST(JsonCursorTest, SkipValueAcceptsValidJsonAndRejectsTheRest) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {R"({"a":[1,-2,3.5e-2,true,false,null,"x\"\u00e9"],"b":{}})", true},
        {" [ ] ", true},
        {"0", true},
        {"[1,]", false},
        {"{\"a\":1,}", false},
        {"{\"a\" 1}", false},
        {"[01]", false},
        {"[1.]", false},
        {"[\"abc]", false},
        {"[\"\\x\"]", false},
        {"[tru]", false},
        {"{} x", false},
        {"", false},
        {"[[[[", false},
    };
    for (const auto& c : cases) {
        JsonCursor cursor(c.text);
        // Both calls are needed: in "{} x" the object itself is valid, and only the end check
        // finds the text left over.
        bool ok = cursor.SkipValue() && cursor.ExpectEnd();
        EXPECT_EQ(ok, c.valid) << c.text << " -> " << cursor.Error();
        EXPECT_EQ(cursor.Ok(), c.valid) << c.text;
    }
}

TEST(JsonCursorTest, DeepNestingFailsInsteadOfOverflowingTheStack) {
    // One bracket for each level: a reader that called itself with no limit would go 100000 calls
    // deep. The cursor must stop with an ordinary error.
    std::string deep(100000, '[');
    JsonCursor cursor(deep);
    EXPECT_FALSE(cursor.SkipValue());
    EXPECT_NE(cursor.Error().find("nested too deeply"), std::string::npos);
}

TEST(JsonCursorTest, ReadInt32TakesOnlyWhole32BitNumbers) {
    struct Case {
        const char* text;
        bool ok;
        std::int32_t value;
    };
    // 2147483647 is the largest 32-bit value, so 2147483648 must fail and not wrap to a negative
    // number. The smallest is written as -2147483647 - 1 because C++ has no negative literals and
    // 2147483648 does not fit an int.
    const Case cases[] = {
        {"0", true, 0},
        {" 42", true, 42},
        {"-7", true, -7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"1.5", false, 0},
        {"1e2", false, 0},
        {"-", false, 0},
        {"\"3\"", false, 0},
        {"007", false, 0},
    };
    for (const auto& c : cases) {
        JsonCursor cursor(c.text);
        std::int32_t v = 0;
        EXPECT_EQ(cursor.ReadInt32(v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

// The array reader must keep the same number rules as single reads: no leading zeros, fractions or
// exponents, and the 32-bit limits. -0 is valid and reads as 0.
TEST(JsonCursorTest, ReadInt32ArrayAgreesWithTheElementByElementChecks) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> values;  // empty with ok false: rejected
        bool ok;
    };
    const Case cases[] = {
        {"[]", {}, true},
        {" [ 1 , -2,3\n]", {1, -2, 3}, true},
        {"[0,-0,123456789,1234567890,-2147483648]",
         {0, 0, 123456789, 1234567890, -2147483647 - 1},
         true},
        {"[2147483648]", {}, false},
        {"[1,]", {}, false},
        {"[1 2]", {}, false},
        {"[01]", {}, false},
        {"[-01]", {}, false},
        {"[1.5]", {}, false},
        {"[1e3]", {}, false},
        {"[1", {}, false},
        {"[1,", {}, false},
        {"[\"1\"]", {}, false},
        {"1", {}, false},
    };
    for (const auto& c : cases) {
        JsonCursor cursor(c.text);
        std::vector<std::int32_t> values;
        EXPECT_EQ(cursor.ReadInt32Array(values) && cursor.ExpectEnd(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(values, c.values) << c.text;
        }
    }
}

TEST(JsonCursorTest, WalksObjectsAndArraysAndReportsWhereItFailed) {
    JsonCursor cursor("{\"name\": \"a\\nb\", \"list\": [1, 2]}");
    bool first = true;
    std::string_view key;
    std::string name;
    std::vector<std::int32_t> list;
    ASSERT_TRUE(cursor.BeginObject());
    // The caller owns the flag that tells the first member from later ones, which need a comma
    // before them. The nested array has a flag of its own, so that the two levels do not mix. The
    // loop also ends on a failure, so success is checked after it.
    while (cursor.NextMember(first, key)) {
        if (key == "name") {
            cursor.ReadString(name);
        } else {
            bool firstElement = true;
            cursor.BeginArray();
            std::int32_t v = 0;
            while (cursor.NextElement(firstElement) && cursor.ReadInt32(v)) list.push_back(v);
        }
    }
    EXPECT_TRUE(cursor.ExpectEnd()) << cursor.Error();
    EXPECT_EQ(name, "a\nb");
    EXPECT_EQ(list, (std::vector<std::int32_t>{1, 2}));

    JsonCursor broken("{\n  \"a\": [1,\n   x]}");
    EXPECT_FALSE(broken.SkipValue());
    EXPECT_EQ(broken.Error().rfind("line 3, column 4:", 0), 0u) << broken.Error();
}

}  // namespace
}  // namespace corvane
