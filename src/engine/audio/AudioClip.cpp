// Audio clip ids.
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
std::uint64_t nextId = 1;
}

AudioClip::AudioClip(std::string name, std::string encoded, double lengthSeconds)
    : _id(nextId++), _name(std::move(name)), _encoded(std::move(encoded)), _length(lengthSeconds) {}

}  // namespace engine
