// MemoryStatsProbe: a developer's account of where memory goes, to tell a leak from a cache
// filling or a fragmenting heap. Once a second (and whenever the active scene changes) it
// samples the resident set and its parts, the allocator's figures, the textures alive (their
// CPU pixels and the renderer's uploads) and the gauges it was given (text cache, sound
// clips, levels played), and writes them all as CSV, one row a sample, at every scene change
// and when it goes away.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace app {

class MemoryStatsProbe : public engine::Component {
public:
    struct Gauge {
        std::string name;  // a CSV column
        std::function<double()> read;
    };
    void Configure(std::filesystem::path file, std::vector<Gauge> gauges);
    void LateUpdate() override;
    void OnDestroy() override;

    // The CSV header and one row of the built-in columns and `gauges` (for tests).
    static std::string Header(const std::vector<Gauge>& gauges);
    std::string Row(double seconds, const std::string& scene) const;

private:
    void Sample(const std::string& scene);
    void Write() const;

    std::filesystem::path _file;
    std::vector<Gauge> _gauges;
    std::vector<std::string> _rows;
    double _start = -1.0;
    double _last = -1.0;
    std::string _scene;
};

}  // namespace app
