// The audio mixer: a tree of named groups ("Master" at the root), each with a volume in
// decibels, some of them exposed under a parameter name ("musicVolume") that code sets. A
// player's gain is its own volume times the linear gains of its group and every group above.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"

namespace engine {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixerGroup* parent)
        : _name(std::move(name)), _parent(parent) {}
    const std::string& Name() const { return _name; }
    AudioMixerGroup* Parent() const { return _parent; }
    float VolumeDb() const { return _volumeDb; }
    // Linear gain of this group and every group above it.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    std::string _name;
    AudioMixerGroup* _parent;
    float _volumeDb = 0.0f;
};

class AudioMixer {
public:
    AudioMixer();

    AudioMixerGroup* Master() const { return _groups.front().get(); }
    // A new group under `parent` (the master when null); an existing name returns that group.
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(std::string_view name) const;

    // Makes `group`'s volume settable as `parameter`.
    void Expose(std::string parameter, AudioMixerGroup* group);
    // Sets an exposed volume; false (with a log line) for an unknown parameter. Values are
    // clamped to [-80, 20] dB; non-numbers are refused.
    bool SetFloat(std::string_view parameter, float db);
    std::optional<float> GetFloat(std::string_view parameter) const;

    // Raised after any volume change, so players update what is already sounding.
    Event<> OnChanged;

    // The game's mixer: Master ("masterVolume") with Music, UI and Game below it, exposed as
    // "musicVolume", "uiVolume" and "gameVolume".
    static AudioMixer& Main();

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, AudioMixerGroup*, std::less<>> _exposed;
};

}  // namespace engine
