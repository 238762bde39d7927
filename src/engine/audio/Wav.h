// 16-bit PCM WAV files in memory: writing generated sounds, reading a file's length so the
// silent device can time voices, and decoding samples for the capture mixer. Reading tolerates
// damaged headers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Wav {
public:
    // Interleaved samples.
    static std::string Encode(const std::vector<std::int16_t>& samples, int sampleRate,
                              int channels);
    // Length in seconds; nullopt when the bytes are not a readable PCM WAV.
    static std::optional<double> Length(std::string_view bytes);

    struct Pcm {
        int sampleRate = 0;
        int channels = 0;
        std::vector<std::int16_t> samples;  // interleaved
    };
    // The samples of a 16-bit PCM file (a truncated data chunk gives what is there); nullopt
    // for anything else.
    static std::optional<Pcm> Decode(std::string_view bytes);
};

}  // namespace engine
