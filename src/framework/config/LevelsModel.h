// A list of level layouts of any element type, read from the level list text:
// {"Levels": [ record, ... ]}. The position of a record is its level index, from 0.
// How one record reads and writes is the element type's business: specialise LevelRecordJson<T>
// with
//   static bool Read(JsonCursor& cursor, T& level);   // on a bad record: cursor.Fail(why)
//   static std::string Write(const T& level);         // compact JSON of one record
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/JsonCursor.h"
#include "framework/extensions/ListExtensions.h"

namespace corvane {

template <typename T>
struct LevelRecordJson;

template <typename T>
class LevelsModel {
public:
    std::vector<T> Levels;

    // The layout at `index` modulo the number of levels; null when there are none or the index
    // is negative.
    const T* GetLevelModel(std::int32_t index) const {
        if (index < 0) return nullptr;
        return ListExtensions::ElementAt(Levels, index);
    }

    // A uniformly drawn layout; null when there are none.
    const T* GetRandomLevel() const { return ListExtensions::RandomElement(Levels); }

    // The whole list, or nullopt with the problem in `error`. One bad record rejects the list:
    // dropping it would shift every later level onto the wrong layout.
    static std::optional<LevelsModel> Parse(std::string_view text, std::string& error) {
        LevelsModel model;
        JsonCursor cursor(text);
        bool sawLevels = false;
        bool first = true;
        std::string_view key;
        if (cursor.BeginObject()) {
            while (cursor.NextMember(first, key)) {
                if (key != "Levels") {
                    cursor.SkipValue();
                    continue;
                }
                sawLevels = true;
                model.Levels.clear();
                if (!cursor.BeginArray()) break;
                bool firstLevel = true;
                while (cursor.NextElement(firstLevel)) {
                    T level{};
                    if (!LevelRecordJson<T>::Read(cursor, level)) {
                        if (cursor.Ok()) cursor.Fail("bad level record");
                        error =
                            "level " + std::to_string(model.Levels.size()) + ": " + cursor.Error();
                        return std::nullopt;
                    }
                    model.Levels.push_back(std::move(level));
                }
            }
        }
        cursor.ExpectEnd();
        if (!cursor.Ok()) {
            error = cursor.Error();
            return std::nullopt;
        }
        if (!sawLevels) {
            error = "no \"Levels\" key";
            return std::nullopt;
        }
        return model;
    }
};

}  // namespace corvane
