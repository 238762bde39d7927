// See MemoryStatsProbe.h.
#include "app/dev/MemoryStatsProbe.h"

#include <cstdio>

#include "engine/backends/ProcessMemory.h"
#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/io/FileIO.h"
#include "engine/loop/FrameStats.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"

namespace app {

namespace {
// Keeps memory samples as finished CSV rows and rewrites the whole file from them. LateUpdate
// decides when a sample is due, Sample stores what Row builds, and Write puts Header in front.
// Header and Row must list the same columns in the same order, so a change to one needs the same
// change in the other.
constexpr double SampleSeconds = 1.0;

// Rounds down: 1535 bytes give 1 and 1023 give 0.
long Kb(std::size_t bytes) {
    return long(bytes / 1024u);
}
}  // namespace

void MemoryStatsProbe::Configure(std::filesystem::path file, std::vector<Gauge> gauges) {
    _file = std::move(file);
    _gauges = std::move(gauges);
}

std::string MemoryStatsProbe::Header(const std::vector<Gauge>& gauges) {
    std::string header =
        "seconds,scene,rss_kb,anon_kb,file_kb,shmem_kb,heap_kb,heap_used_kb,heap_free_kb,"
        "mapped_kb,mapped_blocks,arenas,textures,texture_kb,uploads,upload_kb";
    for (const Gauge& g : gauges) header += "," + g.name;
    return header;
}

std::string MemoryStatsProbe::Row(double seconds, const std::string& scene) const {
    engine::ProcessMemory::Resident rss = engine::ProcessMemory::ResidentFigures();
    engine::ProcessMemory::Heap heap = engine::ProcessMemory::HeapFigures();
    char line[512];
    // The sixteen values follow the fixed header columns. The resident figures are already in
    // kilobytes; the other sizes are bytes and go through Kb.
    std::snprintf(line, sizeof line,
                  "%.1f,%s,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%zu,%zu,%zu,%ld,%zu,%ld", seconds,
                  scene.c_str(), rss.totalKb, rss.anonKb, rss.fileKb, rss.shmemKb, Kb(heap.arena),
                  Kb(heap.inUse), Kb(heap.free), Kb(heap.mapped), heap.mappedBlocks, heap.arenas,
                  engine::Texture::LiveCount(), Kb(engine::Texture::LiveBytes()),
                  engine::sdl::SdlRenderDevice::LiveUploads(),
                  Kb(engine::sdl::SdlRenderDevice::LiveUploadBytes()));
    std::string row = line;
    for (const Gauge& g : _gauges) {
        // A gauge without a reader writes 0, which keeps the later columns in place.
        std::snprintf(line, sizeof line, ",%g", g.read ? g.read() : 0.0);
        row += line;
    }
    return row;
}

void MemoryStatsProbe::LateUpdate() {
    double now = engine::FrameStats::MonotonicSeconds();
    // The first frame becomes time zero. A start still negative tells OnDestroy that no frame ever
    // ran.
    if (_start < 0.0) _start = now;
    std::string scene = engine::SceneManager::GetActiveScene().Name();
    bool changed = scene != _scene;
    if (!changed && now - _last < SampleSeconds) return;
    _last = now;
    _scene = scene;
    Sample(scene);
    // The samples taken once a second stay in memory until the next scene change or OnDestroy.
    if (changed) Write();
}

void MemoryStatsProbe::Sample(const std::string& scene) {
    _rows.push_back(Row(engine::FrameStats::MonotonicSeconds() - _start, scene));
}

void MemoryStatsProbe::OnDestroy() {
    // Uses the scene name kept from the last sample instead of asking for the active scene during
    // teardown.
    if (_start >= 0.0) Sample(_scene);
    Write();
}

void MemoryStatsProbe::Write() const {
    if (_file.empty()) return;
    std::string text = Header(_gauges) + "\n";
    for (const std::string& row : _rows) text += row + "\n";
    engine::FileIO::WriteAtomic(_file, text);
}

}  // namespace app
