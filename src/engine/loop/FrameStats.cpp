// See FrameStats.h.
#include "engine/loop/FrameStats.h"

#include <time.h>

#include <cstdio>
#include <fstream>

#include "engine/io/FileIO.h"

namespace engine {
namespace {
// Joins whole seconds and nanoseconds, so 2 s and 500000000 ns give 2.5. A clock that cannot be
// read gives 0.0.
double Seconds(clockid_t clock) {
    timespec ts{};
    if (clock_gettime(clock, &ts) != 0) return 0.0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
}  // namespace

// This clock stands still while the thread sleeps, so a difference counts only work done. Both
// readings must come from the same thread.
double FrameStats::ThreadCpuSeconds() {
    return Seconds(CLOCK_THREAD_CPUTIME_ID);
}

double FrameStats::ProcessCpuSeconds() {
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

double FrameStats::MonotonicSeconds() {
    return Seconds(CLOCK_MONOTONIC);
}

// Reads word by word until the label, after which the next word is the number. Where the file
// cannot be opened the loop never runs and the result is 0.
long FrameStats::PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return 0;
}

void FrameStats::Add(Sample sample) {
    _samples.push_back(std::move(sample));
}

// The clock's starting point is arbitrary, so only the distance between two marks means something.
// Repeated names each keep their own row.
void FrameStats::Mark(const std::string& name) {
    _marks.push_back({name, MonotonicSeconds()});
}

// Setting a name again overwrites its value in place, so each name has one row, in the order first
// set.
void FrameStats::SetValue(const std::string& name, double value) {
    for (auto& v : _values) {
        if (v.name == name) {
            v.value = value;
            return;
        }
    }
    _values.push_back({name, value});
}

std::string FrameStats::ToCsv() const {
    std::string out = "kind,frame,label,drawn,cpu_ms,draw_cpu_ms,draw_ms,process_cpu_ms,redrawn";
    // Path columns follow the enum order, and the rows below write each sample's figures in array
    // order, so the two orders must agree.
    for (std::size_t i = 0; i < DrawPaths::Count; ++i)
        out += std::string(",") + DrawPaths::Name(static_cast<DrawPath>(i));
    out += "\n";
    // One comma per path fills the path columns of mark and value rows. Their own format holds 8
    // commas, matching the 9 fixed columns, and the number lands under cpu_ms.
    const std::string noPaths(DrawPaths::Count, ',');
    char line[256];
    for (const Sample& s : _samples) {
        std::snprintf(line, sizeof line, "frame,%lld,%s,%d,%.4f,%.4f,%.4f,%.4f,%.4f",
                      static_cast<long long>(s.frame), s.label.c_str(), s.drawn ? 1 : 0, s.cpuMs,
                      s.drawCpuMs, s.drawMs, s.processCpuMs, s.redrawn);
        out += line;
        for (double screens : s.paths) {
            std::snprintf(line, sizeof line, ",%.4f", screens);
            out += line;
        }
        out += "\n";
    }
    // Marks carry the monotonic clock in seconds; values their own unit, named in the name.
    for (const Named& m : _marks) {
        std::snprintf(line, sizeof line, "mark,,%s,,%.6f,,,,", m.name.c_str(), m.value);
        out += line + noPaths + "\n";
    }
    for (const Named& v : _values) {
        std::snprintf(line, sizeof line, "value,,%s,,%.6f,,,,", v.name.c_str(), v.value);
        out += line + noPaths + "\n";
    }
    return out;
}

bool FrameStats::Write(const std::filesystem::path& path) const {
    return FileIO::WriteAtomic(path, ToCsv());
}

}  // namespace engine
