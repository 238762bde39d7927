#include "engine/json/Json.h"

#include "engine/log/Log.h"

namespace engine {

std::optional<OrderedJson> Json::Parse(std::string_view text, std::string_view what) {
    try {
        return OrderedJson::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " parse error: " + e.what());
        return std::nullopt;
    }
}

std::string Json::Dump(const OrderedJson& json, bool pretty) {
    // Invalid UTF-8 in a string is replaced rather than failing the whole text.
    return json.dump(pretty ? 4 : -1, ' ', false, OrderedJson::error_handler_t::replace);
}

void Json::LogConversionError(std::string_view what) {
    Log::Error(std::string("JSON conversion error: ") + std::string(what));
}

}  // namespace engine
