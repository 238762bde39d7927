// OptionParser: a small command-line parser. Options are registered with a handler; a value
// handler checks its value and returns an error text (empty when fine). Accepts "--name value"
// and "--name=value". Unknown options, missing and bad values make Parse fail with a message.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class OptionParser {
public:
    using FlagHandler = std::function<void()>;
    using ValueHandler = std::function<std::string(const std::string& value)>;

    explicit OptionParser(std::string program) : _program(std::move(program)) {}

    void AddFlag(std::string name, std::string help, FlagHandler handler);
    void AddValue(std::string name, std::string valueName, std::string help, ValueHandler handler);

    // False on the first bad argument; Error() tells which and why.
    bool Parse(const std::vector<std::string>& args);
    bool Parse(int argc, const char* const* argv);
    const std::string& Error() const { return _error; }
    std::string Usage() const;

    // Whole-string number parsing for value handlers.
    static std::optional<std::int64_t> ParseInteger(std::string_view text);
    // A finite decimal number ("0.5", "2").
    static std::optional<double> ParseNumber(std::string_view text);

private:
    struct Option {
        std::string name;
        std::string valueName;  // empty for a flag
        std::string help;
        FlagHandler flag;
        ValueHandler value;
    };
    const Option* FindOption(std::string_view name) const;

    std::string _program;
    std::vector<Option> _options;
    std::string _error;
};

}  // namespace app
