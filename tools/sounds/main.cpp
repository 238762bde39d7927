// tripletile-sounds DIR: renders every sound of the game's set into DIR/<id>.wav and prints its
// length, peak and RMS level in dBFS and the time it took to make.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/sounds/GameSounds.h"
#include "engine/audio/Wav.h"
#include "engine/io/FileIO.h"

// Takes each id from GameSounds, times its rendering alone, measures the samples and writes them
// as a WAV file. A failed write is marked on its line and counted, but the remaining sounds are
// still made; the exit status is 1 if the count isn't zero.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tripletile-sounds DIR\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int failures = 0;
    for (std::string_view id : app::GameSounds::Ids()) {
        auto start = std::chrono::steady_clock::now();
        auto samples = app::GameSounds::Render(id);
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        double peak = 0.0, squares = 0.0;
        for (auto v : samples) {
            // Dividing by 32768 maps 16-bit samples to full scale 1.0: a peak of 16384 becomes
            // 0.5, about -6 dBFS.
            peak = std::fmax(peak, std::fabs(v / 32768.0));
            squares += (v / 32768.0) * (v / 32768.0);
        }
        // An empty sound has no mean, so its level is set to 0.
        double rms = samples.empty() ? 0.0 : std::sqrt(squares / double(samples.size()));
        std::filesystem::path file = dir / (std::string(id) + ".wav");
        bool ok = engine::FileIO::WriteAtomic(file, engine::Wav::Encode(samples, 44100, 1));
        failures += ok ? 0 : 1;
        // The tiny addend keeps log10 away from zero: silence prints as -240 dBFS, not minus
        // infinity.
        std::printf("%-12s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  %6.1f ms%s\n",
                    std::string(id).c_str(), double(samples.size()) / 44100.0,
                    20.0 * std::log10(peak + 1e-12), 20.0 * std::log10(rms + 1e-12), ms,
                    ok ? "" : "  (not written)");
    }
    return failures == 0 ? 0 : 1;
}
