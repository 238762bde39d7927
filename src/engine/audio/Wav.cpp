// RIFF/WAVE writing and header parsing.
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Writes and reads RIFF data byte by byte, low byte first, so the host's byte order does not
// matter. Encode emits a 44-byte header and then the samples. Length and Decode walk the chunks
// from byte 12, need the format chunk before the data chunk, and finish at the first data chunk.
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, std::uint16_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8);
}
// Does no bounds check: the caller must know that four bytes exist at this offset.
std::uint32_t Get32(std::string_view s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}
std::uint16_t Get16(std::string_view s, std::size_t at) {
    return std::uint16_t(static_cast<unsigned char>(s[at]) |
                         (static_cast<unsigned char>(s[at + 1]) << 8));
}
}  // namespace

std::string Wav::Encode(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
    std::uint32_t data = std::uint32_t(samples.size() * 2);
    std::string s;
    s.reserve(44 + data);
    s += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so 44 header bytes count as 36.
    Put32(s, 36 + data);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);  // PCM
    Put16(s, std::uint16_t(channels));
    Put32(s, std::uint32_t(sampleRate));
    // Bytes per second, which Length divides by: 44100 Hz mono gives 88200.
    Put32(s, std::uint32_t(sampleRate * channels * 2));
    Put16(s, std::uint16_t(channels * 2));
    Put16(s, 16);
    s += "data";
    Put32(s, data);
    for (std::int16_t v : samples) Put16(s, std::uint16_t(v));
    return s;
}

std::optional<double> Wav::Length(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        std::uint32_t size = Get32(b, at + 4);
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= b.size()) byteRate = Get32(b, at + 16);
        if (id == "data") {
            if (byteRate == 0) return std::nullopt;
            // A truncated file plays what is there.
            std::size_t present = std::min<std::size_t>(size, b.size() - (at + 8));
            return double(present) / byteRate;
        }
        // Chunks are padded to an even length, so a size of 5 advances 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
        if (size > b.size()) break;
    }
    return std::nullopt;
}

std::optional<Wav::Pcm> Wav::Decode(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    Pcm pcm;
    bool format = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        std::uint32_t size = Get32(b, at + 4);
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= b.size()) {
            std::uint16_t tag = Get16(b, at + 8);
            pcm.channels = Get16(b, at + 10);
            pcm.sampleRate = int(Get32(b, at + 12));
            std::uint16_t bits = Get16(b, at + 22);
            // At least one channel is required here because the frame rounding below divides by
            // the channel count.
            format = tag == 1 && bits == 16 && pcm.channels >= 1 && pcm.channels <= 8 &&
                     pcm.sampleRate >= 1000 && pcm.sampleRate <= 384000;
            if (!format) return std::nullopt;
        }
        if (id == "data") {
            if (!format) return std::nullopt;
            // The loop condition guarantees the 8-byte chunk header fits, so this subtraction
            // cannot wrap.
            std::size_t present = std::min<std::size_t>(size, b.size() - (at + 8));
            // Drops an incomplete last frame: 10 bytes of stereo become 8, which is 4 samples.
            present -= present % (2 * std::size_t(pcm.channels));
            pcm.samples.resize(present / 2);
            for (std::size_t i = 0; i < pcm.samples.size(); ++i)
                pcm.samples[i] = std::int16_t(Get16(b, at + 8 + 2 * i));
            return pcm;
        }
        // Checked before advancing, so an oversized chunk ends the walk with no result.
        if (size > b.size()) break;
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace engine
