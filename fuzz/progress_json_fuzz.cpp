// Fuzzes the reader of "LevelsProgressData.json". An accepted text must write back to a text
// that reads as the same records.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/services/progress/LevelsProgressData.h"
#include "framework/services/save/SaveHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto first = corvane::SaveHelper::ParseJson<corvane::LevelsProgressData>(text);
    if (!first) return 0;
    nlohmann::ordered_json json;
    ToJson(json, *first);
    auto second = corvane::SaveHelper::ParseJson<corvane::LevelsProgressData>(
        corvane::SaveHelper::PrettyJson(json));
    if (!second || !(*second == *first)) std::abort();
    return 0;
}
