// Cost of the player record's stream (write and read) and of one guarded save of each record
// file: validate the current file, copy it to the backup, write the new one (fsyncs included).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "framework/services/progress/LevelsProgressData.h"
#include "framework/services/resources/UserDataStream.h"
#include "framework/services/save/SaveHelper.h"

namespace {
using namespace corvane;

// Times the two directions of the record's binary stream and whole saves through SaveHelper. Each
// benchmark builds its data before the timed loop, so only the stream call or the save is
// measured, plus the small per-pass work inside the loop. The save benchmarks create a TempRoot
// first, because it redirects the persistent data path that the files are written under.
UserData Player(int entries) {
    UserData data;
    for (int i = 0; i < entries; ++i)
        data.Resources.push_back({"resource" + std::to_string(i), i * 1.5});
    return data;
}

void BM_UserDataStreamWrite(benchmark::State& state) {
    UserData data = Player(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ToBinaryStream(data));
}
BENCHMARK(BM_UserDataStreamWrite)->Arg(8)->Arg(64);

void BM_UserDataStreamRead(benchmark::State& state) {
    std::string bytes = ToBinaryStream(Player(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // A fresh record per pass keeps one read from starting on the entries of the last;
        // building and destroying it is part of the measured time.
        UserData data;
        benchmark::DoNotOptimize(FromBinaryStream(bytes, data));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_UserDataStreamRead)->Arg(8)->Arg(64);

struct TempRoot {
    TempRoot() {
        dir = std::filesystem::temp_directory_path() / "tt-save-bench";
        // Files left by an interrupted run would otherwise be there as the current save and backup
        // of the first pass.
        std::filesystem::remove_all(dir);
        engine::Application::SetPersistentDataPath(dir);
    }
    ~TempRoot() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

void BM_GuardedSaveOfThePlayerRecord(benchmark::State& state) {
    TempRoot root;
    UserData data = Player(8);
    for (auto _ : state) {
        // Changes the content on every pass, so no save writes the same record as the one before
        // it.
        data.Resources[0].Value += 1;
        SaveHelper::Save(data, "ResourcesSave.dat");
    }
}
BENCHMARK(BM_GuardedSaveOfThePlayerRecord)->Unit(benchmark::kMillisecond);

void BM_GuardedSaveOfTheProgress(benchmark::State& state) {
    TempRoot root;
    LevelsProgressData data;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) data.Levels.emplace_back(i + 1);
    for (auto _ : state) SaveHelper::SaveJson(data, "LevelsProgressData.json", true);
}
BENCHMARK(BM_GuardedSaveOfTheProgress)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
