// Json: turns plain structs into JSON text and back over nlohmann-json. A struct lists its
// fields once with TT_JSON_FIELDS(Type, field...): each field maps to the key of its name,
// missing keys keep the field's default, and written text keeps the declaration order.
// Bad text or a value of the wrong type gives none and a log line, never an exception.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Keys keep insertion order, so written files follow the struct's declaration order.
using OrderedJson = nlohmann::ordered_json;

class Json {
public:
    // Compact, or pretty with four-space indents.
    template <typename T>
    static std::string ToJson(const T& value, bool pretty = false);

    template <typename T>
    static std::optional<T> FromJson(std::string_view text);

    // Reads the keys the text has into `target`, leaving its other fields as they are.
    // False (target unchanged) when the text is bad.
    template <typename T>
    static bool FromJsonOverwrite(std::string_view text, T& target);

    // Parses without throwing; none (and a log line naming `what`) when the text is bad.
    static std::optional<OrderedJson> Parse(std::string_view text, std::string_view what = "JSON");
    static std::string Dump(const OrderedJson& json, bool pretty);
    static void LogConversionError(std::string_view what);
};

template <typename T>
std::string Json::ToJson(const T& value, bool pretty) {
    try {
        return Dump(OrderedJson(value), pretty);
    } catch (const std::exception& e) {
        LogConversionError(e.what());
        return {};
    }
}

template <typename T>
std::optional<T> Json::FromJson(std::string_view text) {
    auto json = Parse(text);
    if (!json) return std::nullopt;
    try {
        return json->get<T>();
    } catch (const std::exception& e) {
        LogConversionError(e.what());
        return std::nullopt;
    }
}

template <typename T>
bool Json::FromJsonOverwrite(std::string_view text, T& target) {
    auto json = Parse(text);
    if (!json) return false;
    try {
        OrderedJson merged = target;
        if (!json->is_object()) {
            LogConversionError("expected a JSON object");
            return false;
        }
        merged.update(*json, true);
        target = merged.get<T>();
        return true;
    } catch (const std::exception& e) {
        LogConversionError(e.what());
        return false;
    }
}

}  // namespace engine

// Maps each listed field to the key of its name; missing keys keep the default value. Works
// with both JSON flavours, so written text keeps the declaration order. Place it beside the
// struct, in the same namespace.
#define TT_JSON_FIELDS(Type, ...)                                                                  \
    template <typename BasicJsonType,                                                              \
              nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, \
                                            int> = 0>                                              \
    void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                   \
    }                                                                                              \
    template <typename BasicJsonType,                                                              \
              nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, \
                                            int> = 0>                                              \
    void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {                  \
        const Type nlohmann_json_default_obj{};                                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))    \
    }
