// Mixer groups and exposed parameters.
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibels.h"
#include "engine/log/Log.h"

namespace engine {

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = this; g; g = g->_parent)
        gain *= Decibels::ToLinear(g->_volumeDb);
    return gain;
}

AudioMixer::AudioMixer() {
    // Must be the first group, because Master() returns the front of the list.
    _groups.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    // An existing group keeps its place in the tree; `parent` is ignored for it.
    if (AudioMixerGroup* existing = FindGroup(name)) return existing;
    // Each group has its own heap allocation, so the raw pointers held by children, the exposed
    // map and players survive growth of the list.
    _groups.push_back(
        std::make_unique<AudioMixerGroup>(std::move(name), parent ? parent : Master()));
    return _groups.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : _groups)
        if (g->Name() == name) return g.get();
    return nullptr;
}

void AudioMixer::Expose(std::string parameter, AudioMixerGroup* group) {
    if (group) _exposed[std::move(parameter)] = group;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    auto it = _exposed.find(parameter);
    if (it == _exposed.end()) {
        Log::Warning("AudioMixer: no exposed parameter '" + std::string(parameter) + "'");
        return false;
    }
    // Tested before clamping, because std::clamp lets NaN through.
    if (std::isnan(db)) {
        Log::Warning("AudioMixer: '" + std::string(parameter) + "' set to a non-number; ignored");
        return false;
    }
    it->second->_volumeDb = std::clamp(db, Decibels::Silence, 20.0f);
    // Raised after the value is stored, so listeners that recompute their gain read the new one.
    OnChanged.Invoke();
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    auto it = _exposed.find(parameter);
    if (it == _exposed.end()) return std::nullopt;
    return it->second->_volumeDb;
}

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer = [] {
        // Returning the mixer by value keeps the exposed pointers valid, since the groups
        // themselves do not move.
        AudioMixer m;
        m.Expose("masterVolume", m.Master());
        m.Expose("musicVolume", m.AddGroup("Music"));
        m.Expose("uiVolume", m.AddGroup("UI"));
        m.Expose("gameVolume", m.AddGroup("Game"));
        return m;
    }();
    return mixer;
}

}  // namespace engine
