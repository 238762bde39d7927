/*
 * Matches command-line arguments against a table of options, runs their handlers, and builds the
 * usage text from the same table. AddFlag and AddValue fill the table, so they must come before
 * Parse, and Usage lists the options in that order. Parse runs each handler as soon as it meets
 * its option, so those before a bad argument have already taken effect when it returns false. The
 * error text is cleared at the start of each Parse and describes the first failure.
 */
#include "app/cli/OptionParser.h"

#include <charconv>
#include <cmath>

namespace app {

void OptionParser::AddFlag(std::string name, std::string help, FlagHandler handler) {
    _options.push_back(Option{std::move(name), "", std::move(help), std::move(handler), nullptr});
}

void OptionParser::AddValue(std::string name, std::string valueName, std::string help,
                            ValueHandler handler) {
    _options.push_back(Option{std::move(name), std::move(valueName), std::move(help), nullptr,
                              std::move(handler)});
}

const OptionParser::Option* OptionParser::FindOption(std::string_view name) const {
    // Names must match in full, with no abbreviations. If a name is registered twice, the first
    // entry is used.
    for (auto& option : _options) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

bool OptionParser::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

bool OptionParser::Parse(const std::vector<std::string>& args) {
    _error.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Only arguments that begin with "--" are split, and at the first '=': "--data-dir=a=b"
        // gives the value "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const Option* option = FindOption(name);
        if (!option) {
            _error = arg.rfind("-", 0) == 0 ? "unknown option '" + arg + "'"
                                            : "unexpected argument '" + arg + "'";
            return false;
        }
        if (option->flag) {
            if (inlineValue) {
                _error = "option '" + name + "' takes no value";
                return false;
            }
            option->flag();
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like: "--seed --headless" passes
            // "--headless" to the seed's handler. The increment keeps the loop from reading it
            // again as an option.
            value = args[++i];
        } else {
            _error = "option '" + name + "' needs a value (" + option->valueName + ")";
            return false;
        }
        if (std::string problem = option->value(value); !problem.empty()) {
            _error = "bad value '" + value + "' for " + name + ": " + problem;
            return false;
        }
    }
    return true;
}

std::string OptionParser::Usage() const {
    std::string out = "usage: " + _program + " [options]\n\noptions:\n";
    for (auto& option : _options) {
        std::string left = "  " + option.name;
        if (!option.valueName.empty()) left += " " + option.valueName;
        // Help starts at column 24; a longer left part pushes it right, with two spaces between.
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "  ";
        out += left + option.help + "\n";
    }
    return out;
}

std::optional<std::int64_t> OptionParser::ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    if (text.empty()) return std::nullopt;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses leftovers, as in "12px", and ec reports overflow.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> OptionParser::ParseNumber(std::string_view text) {
    double value = 0;
    if (text.empty()) return std::nullopt;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", so finiteness needs its own test.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace app
