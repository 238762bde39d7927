// How the level list reads and writes the tile game's level record: the fast reader used on
// every level start. It accepts exactly the records LevelModel::FromRecord accepts: "l" a list of
// 32-bit integers of length 1 + 3n, "m" an integer when present, other keys ignored.
#pragma once

#include <string>
#include <string_view>

#include "framework/config/JsonCursor.h"
#include "framework/config/LevelsModel.h"
#include "tilegame/logic/LevelModel.h"

namespace corvane {

template <>
struct LevelRecordJson<tripletile::LevelModel> {
    static bool Read(JsonCursor& cursor, tripletile::LevelModel& level) {
        if (!cursor.BeginObject()) return false;
        bool first = true;
        bool sawLayout = false;
        std::string_view key;
        while (cursor.NextMember(first, key)) {
            if (key == "l") {
                sawLayout = true;
                level.l.clear();
                if (!cursor.ReadInt32Array(level.l)) return false;
            } else if (key == "m") {
                if (!cursor.ReadInt32(level.m)) return false;
            } else {
                cursor.SkipValue();
            }
        }
        if (!cursor.Ok()) return false;
        if (!sawLayout) {
            cursor.Fail("\"l\" is missing");
            return false;
        }
        if (auto error = tripletile::LevelModel::CheckLayout(level.l)) {
            cursor.Fail(*error);
            return false;
        }
        return true;
    }

    static std::string Write(const tripletile::LevelModel& level) { return level.ToJson(); }
};

}  // namespace corvane
