// A sound: encoded bytes a device can decode (WAV here; OGG too through SDL_mixer) and its
// length. Made from a file or generated (ProceduralSounds). A generated clip whose length is
// known beforehand may make its bytes on first use: a device that only times voices (the
// silent one) never asks for them, so a headless run never renders the music.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    AudioClip(std::string name, std::string encoded, double lengthSeconds);
    // Bytes made by `encode` when first asked for (main thread).
    AudioClip(std::string name, double lengthSeconds, std::function<std::string()> encode);

    std::uint64_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& Encoded() const;
    bool IsEncoded() const { return !_encode; }
    double Length() const { return _length; }

private:
    std::uint64_t _id;
    std::string _name;
    mutable std::string _encoded;
    mutable std::function<std::string()> _encode;  // until the bytes are made
    double _length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
