// A minimal level record for the framework's level list tests: {"l":[...],"m":n}.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/JsonCursor.h"
#include "framework/config/LevelsModel.h"

namespace corvane::testing {

struct TestLevel {
    std::vector<std::int32_t> l;
    std::int32_t m = 0;
};

// A list of `count` levels whose record k is {"l":[k]}, so a chosen layout names its index.
inline std::string LevelList(int count) {
    std::string text = "{\"Levels\":[";
    for (int i = 0; i < count; ++i) {
        if (i) text += ",";
        text += "{\"l\":[" + std::to_string(i) + "],\"m\":0}";
    }
    return text + "]}";
}

}  // namespace corvane::testing

namespace corvane {

template <>
struct LevelRecordJson<testing::TestLevel> {
    static bool Read(JsonCursor& c, testing::TestLevel& level) {
        bool first = true;
        std::string_view key;
        if (!c.BeginObject()) return false;
        while (c.NextMember(first, key)) {
            if (key == "l") {
                if (!c.ReadInt32Array(level.l)) return false;
            } else if (key == "m") {
                if (!c.ReadInt32(level.m)) return false;
            } else {
                c.SkipValue();
            }
        }
        if (c.Ok() && level.l.empty()) c.Fail("\"l\" is missing or empty");
        return c.Ok();
    }
    static std::string Write(const testing::TestLevel& level) {
        std::string s = "{\"l\":[";
        for (std::size_t i = 0; i < level.l.size(); ++i) {
            if (i) s += ",";
            s += std::to_string(level.l[i]);
        }
        return s + "],\"m\":" + std::to_string(level.m) + "}";
    }
};

}  // namespace corvane
