// FrameStats: per-frame costs for the whole-process frame benchmark. The frame loop records the
// main thread's CPU time of each frame and of its drawing; the app labels what is on screen
// and marks moments (first frame, menu ready). Written as CSV on quit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/DrawPaths.h"

namespace engine {

class FrameStats {
public:
    struct Sample {
        std::int64_t frame = 0;
        std::string label;
        bool drawn = false;
        double cpuMs = 0;         // the calling thread's CPU over the whole frame
        double drawCpuMs = 0;     // the same, over layout, drawing and present only
        double drawMs = 0;        // wall time of layout, drawing and present
        double processCpuMs = 0;  // every thread of the process (driver threads too)
        double redrawn = 0;       // share of the screen's pixels drawn again (drawn frames)
        // Pixels drawn by each path (DrawPaths), in screens: 1 is the screen's area once.
        DrawPaths::Figures paths{};
    };

    // Clocks: CPU of the calling thread and of the process, and monotonic wall time, seconds.
    static double ThreadCpuSeconds();
    static double ProcessCpuSeconds();
    static double MonotonicSeconds();
    // Peak resident memory of the process in KiB; 0 where the system does not say.
    static long PeakResidentKb();

    // What the following frames show ("menu", "game"); the app keeps it current.
    void SetLabel(std::string label) { _label = std::move(label); }
    const std::string& Label() const { return _label; }
    void Add(Sample sample);
    // A moment worth its own row: a name and the monotonic time it happened at.
    void Mark(const std::string& name);
    // A named figure measured in the same run (the reference copy, peak memory).
    void SetValue(const std::string& name, double value);

    const std::vector<Sample>& Samples() const { return _samples; }
    std::string ToCsv() const;
    bool Write(const std::filesystem::path& path) const;

private:
    struct Named {
        std::string name;
        double value;
    };
    std::string _label = "start";
    std::vector<Sample> _samples;
    std::vector<Named> _marks;
    std::vector<Named> _values;
};

}  // namespace engine
