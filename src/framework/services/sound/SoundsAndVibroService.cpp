// See SoundsAndVibroService.h.
#include "framework/services/sound/SoundsAndVibroService.h"

#include "engine/audio/IAudioDevice.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "framework/app/haptics/Taptic.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/SingleInstance.h"
#include "framework/services/save/PrefsExtensions.h"

namespace corvane {
// Resolves sound ids to table entries and starts them on players, applying the sound and music
// switches as mixer volumes instead of refusing to play. Configure must come before Init, which
// finds the mixer groups, reads the stored switches and fills _soundsMap; until then no id can be
// found. PlaySound takes a pooled player from GetFreeItem, while PlayMusic reuses the single music
// player. The sound, music and pause setters change a flag and meet in RefreshMixerGroupsVolume;
// the vibration flag is tested at each call.
SoundsAndVibroService* SoundsAndVibroService::Instance() {
    return SingleInstance<SoundsAndVibroService>::Get();
}

engine::Event<>& SoundsAndVibroService::OnInitialized() {
    // Created on first use and shared by all instances, so a listener can subscribe before any
    // service object exists.
    static engine::Event<> event;
    return event;
}

void SoundsAndVibroService::Awake() {
    SingleInstance<SoundsAndVibroService>::Claim(this);
}

void SoundsAndVibroService::OnDestroy() {
    SingleInstance<SoundsAndVibroService>::Release(this);
}

void SoundsAndVibroService::Configure(std::shared_ptr<const SoundsConfig> soundsConfig,
                                      engine::Prefab soundItemPrefab) {
    _soundsConfig = std::move(soundsConfig);
    _soundItemPrefab = std::move(soundItemPrefab);
}

void SoundsAndVibroService::Init(AppData* appData, CompleteCallback callbackComplete) {
    BaseService::Init(appData, std::move(callbackComplete));
    InjectService::Bind(this);
    _musicAudioMixerGroup = _audioMixer->FindGroup("Music");
    _uiAudioMixerGroup = _audioMixer->FindGroup("UI");
    _gameAudioMixerGroup = _audioMixer->FindGroup("Game");
    // A repeated Init keeps the existing music player instead of adding a second one beside it.
    if (!_musicItem) {
        auto* music = engine::GameObject::Create("MusicItem", gameObject());
        _musicItem = music->AddComponent<SoundItem>();
    }

    // A switch that was never stored counts as on. All three are read before the refresh below,
    // which turns the flags into volumes.
    _isSoundEnabled = PrefsExtensions::GetBool(SOUND_KEY, true);
    _isMusicEnabled = PrefsExtensions::GetBool(MUSIC_KEY, true);
    _isVibrationEnabled = PrefsExtensions::GetBool(VIBRATION_KEY, true);
    RefreshMixerGroupsVolume();

    // Init rebuilds the map from the table, so entries of an earlier run do not linger or count as
    // duplicates.
    _soundsMap.clear();
    if (!_soundsConfig || _soundsConfig->Sounds.empty()) {
        engine::Log::Error("Fail init SoundsAndVibroService -> config is null");
    } else {
        for (const SoundConfig& sound : _soundsConfig->Sounds) {
            // The map holds its own copy of each entry, so a clip can be filled in while the
            // shared table stays const. With two entries of the same id, emplace keeps the first
            // and the second is only logged.
            auto [it, added] = _soundsMap.emplace(sound.Id, sound);
            if (!added) {
                engine::Log::Error("Duplicate sound config with id -> " + sound.Id);
                continue;
            }
            // A clip already set in the table is kept. After a failed load the id stays in the map
            // with a null clip, so playing it does not log an unknown id.
            if (!it->second.Clip) it->second.Clip = LoadClip(it->second);
        }
    }
    // Raised only after the map and volumes are ready, so a listener can play a sound straight
    // away.
    OnInitialized().Invoke();
    InitComplete(true);
}

engine::AudioClipPtr SoundsAndVibroService::LoadClip(const SoundConfig& sound) {
    // Generated clips are made here, once, while the logo shows; with a device that only times
    // voices (headless) a clip that can wait for its samples is never made.
    auto clip = engine::Resources::Load<engine::AudioClip>(sound.ClipPath);
    if (clip && engine::IAudioDevice::Current().PlaysSamples()) clip->Encoded();
    if (!clip)
        engine::Log::Error("Fail load sound clip '" + sound.ClipPath + "' for id '" + sound.Id +
                           "'; it stays silent");
    return clip;
}

// Recomputes all three volumes from the flags, so callers need not track which one changed. With
// sound on and the game paused, the interface group gets 0 dB and the game group -80 dB.
void SoundsAndVibroService::RefreshMixerGroupsVolume() {
    _audioMixer->SetFloat(MUSIC_VOLUME_KEY, _isMusicEnabled ? VOLUME_MAX : VOLUME_MIN);
    _audioMixer->SetFloat(UI_VOLUME_KEY, _isSoundEnabled ? VOLUME_MAX : VOLUME_MIN);
    _audioMixer->SetFloat(GAME_VOLUME_KEY,
                          _isSoundEnabled && !_isGamePaused ? VOLUME_MAX : VOLUME_MIN);
}

void SoundsAndVibroService::SetGamePaused(bool paused) {
    if (_isGamePaused == paused) return;
    _isGamePaused = paused;
    RefreshMixerGroupsVolume();
}

void SoundsAndVibroService::SetSoundEnabled(bool value) {
    _isSoundEnabled = value;
    PrefsExtensions::SetBool(SOUND_KEY, value);
    // A switch is flipped seldom; keeping it at once means a crash cannot undo it.
    engine::PlayerPrefs::Save();
    RefreshMixerGroupsVolume();
}

void SoundsAndVibroService::SetMusicEnabled(bool value) {
    _isMusicEnabled = value;
    PrefsExtensions::SetBool(MUSIC_KEY, value);
    engine::PlayerPrefs::Save();
    RefreshMixerGroupsVolume();
}

void SoundsAndVibroService::SetVibrationEnabled(bool value) {
    // No mixer refresh is needed here, since Vibration reads this flag itself.
    _isVibrationEnabled = value;
    PrefsExtensions::SetBool(VIBRATION_KEY, value);
    engine::PlayerPrefs::Save();
}

engine::AudioMixerGroup* SoundsAndVibroService::GroupOf(AudioGroup group) const {
    switch (group) {
        case AudioGroup::Music:
            return _musicAudioMixerGroup;
        case AudioGroup::UI:
            return _uiAudioMixerGroup;
        case AudioGroup::Game:
            return _gameAudioMixerGroup;
    }
    // Reached only by a value outside the enum, such as a cast integer; it falls back to the game
    // group.
    return _gameAudioMixerGroup;
}

void SoundsAndVibroService::PlaySound(std::string_view id, AudioGroup group) {
    if (id.empty()) {
        engine::Log::Error("Fail play sound 2d -> id is null or empty");
        return;
    }
    auto it = _soundsMap.find(id);
    if (it == _soundsMap.end()) {
        engine::Log::Error("Fail play sound 2d for id '" + std::string(id) + "'");
        return;
    }
    if (SoundItem* item = GetFreeItem()) item->Play(it->second, GroupOf(group));
}

SoundItem* SoundsAndVibroService::GetFreeItem() {
    // The first idle player is reused, so three overlapping sounds need three players and a later
    // one takes whichever idle player comes first. Null references are skipped but stay in the
    // list.
    for (const auto& item : _itemsList) {
        if (item && !item->IsPlaying()) return item.Get();
    }
    engine::GameObject* object =
        _soundItemPrefab ? engine::GameObject::Instantiate(_soundItemPrefab, gameObject())
                         : engine::GameObject::Create("SoundItem", gameObject());
    if (!object) return nullptr;
    // The template may lack a SoundItem; one is added then, so every pooled object can play.
    auto* item = object->GetComponent<SoundItem>();
    if (!item) item = object->AddComponent<SoundItem>();
    _itemsList.emplace_back(item);
    return item;
}

void SoundsAndVibroService::PlayMusic(std::string_view id) {
    auto it = _soundsMap.find(id);
    if (it == _soundsMap.end()) {
        engine::Log::Error("Fail play music with id -> " + std::string(id));
        return;
    }
    if (SoundItem* music = _musicItem.Get()) music->Play(it->second, _musicAudioMixerGroup);
}

void SoundsAndVibroService::Vibration(VibrationType type) {
    if (!_isVibrationEnabled) return;
    switch (type) {
        case VibrationType::VeryLight:
            Taptic::VeryLight();
            break;
        case VibrationType::Light:
            Taptic::Light();
            break;
        case VibrationType::Selection:
            Taptic::Selection();
            break;
        case VibrationType::Failure:
            Taptic::Failure();
            break;
        case VibrationType::None:
            break;
    }
}

std::vector<SoundItem*> SoundsAndVibroService::Items() const {
    std::vector<SoundItem*> items;
    for (const auto& item : _itemsList)
        if (item) items.push_back(item.Get());
    return items;
}

}  // namespace corvane
