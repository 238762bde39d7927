/*
 * Pins down how JSON text becomes checked C++ values: parsing the root, reading single fields and
 * walking lists. Failures come back as a false, empty or null result plus a message string, so the
 * checks look at both. AsInt32 is tried on its own first and then serves as the element reader for
 * ReadEach, which puts the element's name and index in front of the reader's message. Outputs that
 * a failed read must leave alone are preset to recognisable values and compared afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonFields.h"

namespace engine {
namespace {

using nlohmann::json;

// Three failures are told apart: blank text is "empty", an unclosed object is "not valid JSON",
// and valid JSON whose root is an array or a number is "not a JSON object".
TEST(JsonFieldsTest, ParsesOnlyObjects) {
    struct Case {
        const char* text;
        const char* problem;  // null: parses
    };
    const Case cases[] = {
        {R"({"a": 1})", nullptr},        {" \n ", "empty"},          {R"({"a":)", "not valid JSON"},
        {"[1, 2]", "not a JSON object"}, {"7", "not a JSON object"},
    };
    for (const Case& c : cases) {
        std::string problem;
        auto root = JsonFields::ParseObject(c.text, problem);
        EXPECT_EQ(root.has_value(), c.problem == nullptr) << c.text;
        if (c.problem) {
            EXPECT_EQ(problem, c.problem) << c.text;
        }
    }
    std::string problem;
    // The template argument selects the JSON type of the result; ordered_json keeps "b" ahead of
    // "a", where plain json would sort the keys.
    EXPECT_TRUE(JsonFields::ParseObject<nlohmann::ordered_json>(R"({"b": 1, "a": 2})", problem));
}

// The kind of the JSON number counts, not only its value: 1.0 and 1e3 are whole, but the library
// parses them as floating point, so they are refused.
TEST(JsonFieldsTest, IntegersAreWholeAndFitThirtyTwoBits) {
    struct Case {
        const char* value;
        bool ok;
        std::int32_t read;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"-2147483648", true, INT32_MIN},
        {"2147483647", true, INT32_MAX},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"18446744073709551615", false, 0},  // would wrap to -1 through a signed read
        {"1.5", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"\"1\"", false, 0},
        {"true", false, 0},
        {"null", false, 0},
    };
    for (const Case& c : cases) {
        // Preset to 0, the value expected for refused input, so a failed read that wrote something
        // else would show.
        std::int32_t out = 0;
        EXPECT_EQ(JsonFields::AsInt32(json::parse(c.value), out), c.ok) << c.value;
        EXPECT_EQ(out, c.read) << c.value;
    }
}

TEST(JsonFieldsTest, FieldErrorsNameTheKeyAndLeaveTheValueAlone) {
    // Some keys serve twice: "s" holds 3, so it fails as a string and as an object but reads as
    // the double 3.0; "l" holds an object, so it fails as a list but succeeds as an object.
    const json object =
        json::parse(R"({"n": "x", "s": 3, "l": {}, "i": 2.5, "d": "1", "b": 1, "t": true})");
    std::string error;
    std::string s = "kept";
    std::int32_t i = 7;
    double d = 0.5;
    bool b = false;

    EXPECT_FALSE(JsonFields::Read(object, "missing", s, error));
    EXPECT_EQ(error, "\"missing\" is missing");
    EXPECT_FALSE(JsonFields::Read(object, "s", s, error));
    EXPECT_EQ(error, "\"s\" is not a string");
    EXPECT_FALSE(JsonFields::Read(object, "i", i, error));
    EXPECT_EQ(error, "\"i\" is not a 32-bit integer");
    EXPECT_FALSE(JsonFields::Read(object, "d", d, error));
    EXPECT_EQ(error, "\"d\" is not a number");
    EXPECT_FALSE(JsonFields::Read(object, "b", b, error));
    EXPECT_EQ(error, "\"b\" is not a boolean");
    EXPECT_EQ(JsonFields::List(object, "l", error), nullptr);
    EXPECT_EQ(error, "\"l\" is not a list");
    EXPECT_EQ(JsonFields::Object(object, "s", error), nullptr);
    EXPECT_EQ(error, "\"s\" is not an object");
    // The result points into the parsed tree and is not a copy, so it is valid only as long as
    // that tree.
    EXPECT_EQ(JsonFields::Object(object, "l", error), &object["l"]);
    EXPECT_FALSE(JsonFields::Read(json::array(), "n", s, error));
    EXPECT_EQ(error, "not an object");
    EXPECT_EQ(s, "kept");
    EXPECT_EQ(i, 7);
    EXPECT_EQ(d, 0.5);
    EXPECT_FALSE(b);

    // Optional: a missing key is fine and changes nothing, a wrong kind still fails.
    error.clear();
    EXPECT_TRUE(JsonFields::Read(object, "missing", i, error, JsonField::Optional));
    // Null alone is ambiguous for an optional list or object; the error text staying empty is what
    // tells an absent key from one of the wrong kind.
    EXPECT_EQ(JsonFields::List(object, "missing", error, JsonField::Optional), nullptr);
    EXPECT_EQ(JsonFields::Object(object, "missing", error, JsonField::Optional), nullptr);
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(JsonFields::Read(object, "n", i, error, JsonField::Optional));
    EXPECT_EQ(i, 7);

    EXPECT_TRUE(JsonFields::Read(object, "n", s, error));
    EXPECT_EQ(s, "x");
    EXPECT_TRUE(JsonFields::Read(object, "s", d, error));
    EXPECT_EQ(d, 3.0);
    EXPECT_TRUE(JsonFields::Read(object, "t", b, error));
    EXPECT_TRUE(b);
}

TEST(JsonFieldsTest, EachElementOfAListIsReadAndTheFirstBadOneIsNamed) {
    // An element reader gives only the bare reason; the "value 1: " in front of it is added by
    // ReadEach from the element name and the zero-based index.
    auto readInt = [](const json& v, int& out, std::string& e) {
        std::int32_t i = 0;
        if (!JsonFields::AsInt32(v, i)) {
            e = "not a 32-bit integer";
            return false;
        }
        out = i;
        return true;
    };
    std::vector<int> values;
    std::string error;
    EXPECT_TRUE(JsonFields::ReadEach(json::parse(R"({"v": [1, 2]})"), "v", "value", values, error,
                                     readInt));
    EXPECT_EQ(values, (std::vector<int>{1, 2}));

    EXPECT_FALSE(JsonFields::ReadEach(json::parse(R"({"v": [3, "x"]})"), "v", "value", values,
                                      error, readInt));
    EXPECT_EQ(error, "value 1: not a 32-bit integer");
    EXPECT_FALSE(JsonFields::ReadEach(json::parse("{}"), "v", "value", values, error, readInt));
    EXPECT_EQ(error, "\"v\" is missing");
    // The error still holds the text of the failed call above, so the check below also shows that
    // this successful read clears it.
    EXPECT_TRUE(JsonFields::ReadEach(json::parse("{}"), "v", "value", values, error, readInt,
                                     JsonField::Optional));
    EXPECT_TRUE(error.empty());
}

}  // namespace
}  // namespace engine
