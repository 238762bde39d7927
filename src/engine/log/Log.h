// The engine log: information, warning and error lines, with sinks that tests can read.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // The console copy goes to stderr, so stdout stays free for tool output.
    static void SetConsoleEnabled(bool enabled);
    static bool ConsoleEnabled();
};

const char* ToString(LogLevel level);

// Records every line written while it lives; silences the console unless asked not to.
class LogCapture {
public:
    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    // Lines equal to text at this level.
    int Count(LogLevel level, std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    // Lines at this level that contain the fragment.
    int CountContaining(LogLevel level, std::string_view fragment) const;
    std::vector<std::string> Texts(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    int _sinkId = 0;
    bool _consoleWas = true;
    bool _silenced = false;
};

}  // namespace engine
