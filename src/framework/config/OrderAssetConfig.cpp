// Level order parsing and lookup; see the header.
#include "framework/config/OrderAssetConfig.h"

#include <charconv>

#include "engine/log/Log.h"
#include "framework/extensions/ListExtensions.h"

namespace corvane {
namespace {

// Wider than the JSON set: vertical tab and form feed count as space here too.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// Splits at commas and trims each piece, so "3, 1,2" gives 3, 1, 2. One bad piece rejects the
// whole text, and "1,,2" fails with "piece 2 is empty". Empty text is itself one empty piece, so a
// successful result holds at least one index.
std::optional<std::vector<std::int32_t>> OrderAssetConfig::ParseOrderText(std::string_view text,
                                                                          std::string& error) {
    std::vector<std::int32_t> order;
    std::size_t piece = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        std::string_view raw =
            Trim(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        const std::string where = "piece " + std::to_string(piece + 1);
        if (raw.empty()) {
            error = where + " is empty";
            return std::nullopt;
        }
        std::string_view digits = raw;
        // std::from_chars takes a minus sign but no plus, so one leading plus is removed first.
        if (digits.front() == '+') digits.remove_prefix(1);
        std::int32_t value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec == std::errc::result_out_of_range) {
            error = where + " \"" + std::string(raw) + "\" is out of the 32-bit range";
            return std::nullopt;
        }
        // Stopping before the end means trailing characters, as in "5x". The last test is for
        // "+-5", which would otherwise parse as -5 once the plus is gone.
        if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() ||
            digits.front() == '+' || (raw.front() == '+' && digits.front() == '-')) {
            error = where + " \"" + std::string(raw) + "\" is not an integer";
            return std::nullopt;
        }
        if (value < 0) {
            error = where + " \"" + std::string(raw) + "\" is a negative level index";
            return std::nullopt;
        }
        order.push_back(value);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
        ++piece;
    }
    return order;
}

void OrderAssetConfig::Init() {
    Parse();
}

// Clears the old order first, so each failure leaves the list empty. GetLevelIndex and the callers
// of Init() read an empty list as "no usable order".
void OrderAssetConfig::Parse() const {
    _orderList.clear();
    const std::string name = Asset ? Asset->Name() : std::string();
    if (!Asset) {
        engine::Log::Error(std::string("Level order ") + ToString(Type) + " has no text");
        return;
    }
    auto text = Asset->Text();
    if (!text) {
        engine::Log::Error("Level order \"" + name + "\" cannot be read");
        return;
    }
    std::string error;
    auto order = ParseOrderText(*text, error);
    if (!order) {
        engine::Log::Error("Level order \"" + name + "\" is broken: " + error);
        return;
    }
    _orderList = std::move(*order);
}

// Parses on first use and keeps the result. A failed parse leaves the list empty, so each later
// call tries again and logs the error again.
std::optional<std::int32_t> OrderAssetConfig::GetLevelIndex(std::int32_t index) const {
    if (_orderList.empty()) Parse();
    if (_orderList.empty()) return std::nullopt;
    if (index < 0) {
        engine::Log::Error("Level order position " + std::to_string(index) + " is negative");
        return std::nullopt;
    }
    // Dereferenced without a null check, which rests on the tests above: the list is not empty and
    // the index is at least 0.
    return *ListExtensions::ElementAt(_orderList, index);
}

}  // namespace corvane
