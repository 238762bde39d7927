// JsonFields: the one strict way the game reads JSON fields (configuration, preferences,
// progress, resource lists). Nothing throws: a read that fails leaves its value as it was and
// says why in the same words everywhere:
//   "\"Key\" is missing", "\"Key\" is not a string", "\"Key\" is not a 32-bit integer",
//   "\"Key\" is not a number", "\"Key\" is not a boolean", "\"Key\" is not a list",
//   "\"Key\" is not an object", "not an object";
// and a text that is no object: "empty", "not valid JSON", "not a JSON object".
// A 32-bit integer is a whole number in range written without fraction or exponent (1.0 and
// 1e3 are numbers, not integers). Works with both JSON flavours (plain and ordered).
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A required field must be there; an optional one that is missing leaves the value alone.
// Either must be of the right kind when it is there.
enum class JsonField { Required, Optional };

class JsonFields {
public:
    template <typename J = nlohmann::json>
    static std::optional<J> ParseObject(std::string_view text, std::string& problem) {
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
            problem = "empty";
            return std::nullopt;
        }
        J root = J::parse(text, nullptr, false);
        if (root.is_discarded()) {
            problem = "not valid JSON";
            return std::nullopt;
        }
        if (!root.is_object()) {
            problem = "not a JSON object";
            return std::nullopt;
        }
        return root;
    }

    template <typename J>
    static bool AsInt32(const J& value, std::int32_t& out) {
        constexpr auto lo = std::numeric_limits<std::int32_t>::min();
        constexpr auto hi = std::numeric_limits<std::int32_t>::max();
        if (value.is_number_unsigned()) {
            auto v = value.template get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(hi)) return false;
            out = static_cast<std::int32_t>(v);
            return true;
        }
        if (!value.is_number_integer()) return false;
        auto v = value.template get<std::int64_t>();
        if (v < lo || v > hi) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    template <typename J>
    static bool AsNumber(const J& value, double& out) {
        if (!value.is_number()) return false;
        out = value.template get<double>();
        return true;
    }
    template <typename J>
    static bool AsBool(const J& value, bool& out) {
        if (!value.is_boolean()) return false;
        out = value.template get<bool>();
        return true;
    }
    template <typename J>
    static bool AsString(const J& value, std::string& out) {
        if (!value.is_string()) return false;
        out = value.template get<std::string>();
        return true;
    }

    template <typename J>
    static bool Read(const J& object, std::string_view key, std::string& out, std::string& error,
                     JsonField field = JsonField::Required) {
        return ReadWith(object, key, field, error, "a string",
                        [&](const J& v) { return AsString(v, out); });
    }
    template <typename J>
    static bool Read(const J& object, std::string_view key, std::int32_t& out, std::string& error,
                     JsonField field = JsonField::Required) {
        return ReadWith(object, key, field, error, "a 32-bit integer",
                        [&](const J& v) { return AsInt32(v, out); });
    }
    template <typename J>
    static bool Read(const J& object, std::string_view key, double& out, std::string& error,
                     JsonField field = JsonField::Required) {
        return ReadWith(object, key, field, error, "a number",
                        [&](const J& v) { return AsNumber(v, out); });
    }

    template <typename J>
    static bool Read(const J& object, std::string_view key, bool& out, std::string& error,
                     JsonField field = JsonField::Required) {
        return ReadWith(object, key, field, error, "a boolean",
                        [&](const J& v) { return AsBool(v, out); });
    }

    // The list at `key`; null when it is not one (error set) or, optional, missing (no error).
    template <typename J>
    static const J* List(const J& object, std::string_view key, std::string& error,
                         JsonField field = JsonField::Required) {
        const J* found = nullptr;
        ReadWith(object, key, field, error, "a list", [&](const J& v) {
            if (!v.is_array()) return false;
            found = &v;
            return true;
        });
        return found;
    }

    // The object at `key` (a section of a larger file); null like List.
    template <typename J>
    static const J* Object(const J& object, std::string_view key, std::string& error,
                           JsonField field = JsonField::Required) {
        const J* found = nullptr;
        ReadWith(object, key, field, error, "an object", [&](const J& v) {
            if (!v.is_object()) return false;
            found = &v;
            return true;
        });
        return found;
    }

    // Reads each element of the list at `key` with read(element, item, error) into `out`. The
    // first bad one stops it: false, with the error led by "<what> <index>: " (what was read
    // before it stays in `out`).
    template <typename J, typename T, typename ReadItem>
    static bool ReadEach(const J& object, std::string_view key, std::string_view what,
                         std::vector<T>& out, std::string& error, ReadItem read,
                         JsonField field = JsonField::Required) {
        error.clear();
        const J* list = List(object, key, error, field);
        if (!list) return error.empty();
        out.reserve(out.size() + list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            T item{};
            if (!read((*list)[i], item, error)) {
                error = std::string(what) + " " + std::to_string(i) + ": " + error;
                return false;
            }
            out.push_back(std::move(item));
        }
        return true;
    }

private:
    template <typename J, typename Take>
    static bool ReadWith(const J& object, std::string_view key, JsonField field, std::string& error,
                         const char* kind, Take take) {
        if (!object.is_object()) {
            error = "not an object";
            return false;
        }
        auto it = object.find(key);
        if (it == object.end()) {
            if (field == JsonField::Optional) return true;
            error = "\"" + std::string(key) + "\" is missing";
            return false;
        }
        if (take(*it)) return true;
        error = "\"" + std::string(key) + "\" is not " + kind;
        return false;
    }
};

}  // namespace engine
