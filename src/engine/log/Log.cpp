/*
 * Sends each log line to stderr and then to the registered sinks, with the sinks, the next id and
 * the console switch held in one process-wide state. The level helpers all go through Write, which
 * builds an entry only when some sink is there to take it. LogCapture is built on the same calls:
 * it adds itself as a sink, collects entries while it lives, and answers queries from that list.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct SinkSlot {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkSlot> sinks;
    int nextId = 1;
    bool console = true;
};

// Built on the first call, so code that logs during static initialisation still finds a ready
// state.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    if (state.console) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()),
                     text.data());
    }
    if (state.sinks.empty()) return;
    LogEntry entry{level, std::string(text)};
    // A sink may remove itself while it runs; walk a copy.
    auto sinks = state.sinks;
    // A sink added during this walk first sees the next line.
    for (auto& slot : sinks) slot.sink(entry);
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer sink.
    int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkSlot& s) { return s.id == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}
bool Log::ConsoleEnabled() {
    return State().console;
}

LogCapture::LogCapture(bool silenceConsole) : _silenced(silenceConsole) {
    _consoleWas = Log::ConsoleEnabled();
    if (_silenced) Log::SetConsoleEnabled(false);
    _sinkId = Log::AddSink([this](const LogEntry& e) { _entries.push_back(e); });
}

// Puts back the setting found at construction, so nested captures work when they end in reverse
// order: the inner one restores false, the outer one true.
LogCapture::~LogCapture() {
    Log::RemoveSink(_sinkId);
    if (_silenced) Log::SetConsoleEnabled(_consoleWas);
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    int n = 0;
    for (auto& e : _entries)
        if (e.level == level && e.text == text) ++n;
    return n;
}

// A line holding the fragment twice counts once, and an empty fragment matches every line of the
// level.
int LogCapture::CountContaining(LogLevel level, std::string_view fragment) const {
    int n = 0;
    for (auto& e : _entries)
        if (e.level == level && e.text.find(fragment) != std::string::npos) ++n;
    return n;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& e : _entries)
        if (e.level == level) out.push_back(e.text);
    return out;
}

}  // namespace engine
