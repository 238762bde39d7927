// A sound: encoded bytes a device can decode (WAV here; OGG too through SDL_mixer) and its
// length. Made from a file or generated (ProceduralSounds).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    AudioClip(std::string name, std::string encoded, double lengthSeconds);

    std::uint64_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& Encoded() const { return _encoded; }
    double Length() const { return _length; }

private:
    std::uint64_t _id;
    std::string _name;
    std::string _encoded;
    double _length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
