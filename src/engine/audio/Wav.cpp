// RIFF/WAVE writing and header parsing.
#include "engine/audio/Wav.h"

#include <cstring>

namespace engine {

namespace {
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, std::uint16_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8);
}
std::uint32_t Get32(std::string_view s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}
}  // namespace

std::string Wav::Encode(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
    std::uint32_t data = std::uint32_t(samples.size() * 2);
    std::string s;
    s.reserve(44 + data);
    s += "RIFF";
    Put32(s, 36 + data);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);  // PCM
    Put16(s, std::uint16_t(channels));
    Put32(s, std::uint32_t(sampleRate));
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
        at += 8 + size + (size & 1);
        if (size > b.size()) break;
    }
    return std::nullopt;
}

}  // namespace engine
