// Audio clip ids.
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
std::uint64_t nextId = 1;
}

AudioClip::AudioClip(std::string name, std::string encoded, double lengthSeconds)
    : _id(nextId++), _name(std::move(name)), _encoded(std::move(encoded)), _length(lengthSeconds) {}

AudioClip::AudioClip(std::string name, double lengthSeconds, std::function<std::string()> encode)
    : _id(nextId++), _name(std::move(name)), _encode(std::move(encode)), _length(lengthSeconds) {}

const std::string& AudioClip::Encoded() const {
    if (_encode) {
        // Moved out and cleared before the call, so the function runs once, what it captured is
        // released on return, and IsEncoded already reads true while it runs.
        auto encode = std::move(_encode);
        _encode = nullptr;
        _encoded = encode();
    }
    return _encoded;
}

}  // namespace engine
